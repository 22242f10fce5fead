/*
 * Implements the unit-register upkeep. chkIntegrity sets two flags from which table sets exist,
 * and each operation runs its SQL under a Savepoint that is confirmed only at the end, so an
 * exception leaves its work unconfirmed. Operations nest: ExcluiUL, IncluiULCadastro and the Marca
 * methods call ExcluiLinhasProduto, GaranteLinhasProduto or RecalculaUlUnica, each of which opens
 * its own inner savepoint. t_cadul is matched here by company and unit only, while the
 * questionnaire tables also take the year. Both flags start false, so before chkIntegrity or
 * defineFlags the flag-gated statements are skipped.
 */
#include "core/common/integridade/uIntegridade.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"

namespace vex
{
namespace
{

// Serves both as the product survey's installation marker and as the list ExcluiLinhasProduto
// deletes from, so a table added here is both required and cleared.
const QStringList kTabelasProdutoLinhas = { QStringLiteral("InfCadUl"), QStringLiteral("InfEcoUl"),
    QStringLiteral("InfProdUl"), QStringLiteral("InfJustUls"), QStringLiteral("InfJustUlPrd") };

QSqlDatabase padrao()
{
    return DatabasePadrao();
}

// The 81 regional values V0107 .. V0187 set to NULL.
QString limpaRegionais()
{
    // Width 4 with '0' padding turns 107 into "V0107"; 107 to 187 inclusive gives 81 assignments
    // in one statement.
    QStringList s;
    for (int n = 107; n <= 187; ++n)
        s << QStringLiteral("V%1 = NULL").arg(n, 4, 10, QLatin1Char('0'));
    return QStringLiteral("update infregc set ") + s.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE ANOPESQ = :ano and EMPRESA = :emp");
}

} // namespace

QStringList TabelasInstalacaoEmpresa()
{
    return { QStringLiteral("inful"), QStringLiteral("infjustul") };
}

QStringList TabelasInstalacaoProduto()
{
    return kTabelasProdutoLinhas;
}

bool InstalacaoCompleta(const QSqlDatabase& db, const QString& nomeInstalacao, const QStringList& tabelas)
{
    // Every listed table is looked up before comparing; an empty list counts as complete, since 0
    // equals its size before the none-present test.
    int presentes = 0;
    for (const QString& t : tabelas)
        if (existeTabela(db, t))
            ++presentes;
    if (presentes == tabelas.size())
        return true;
    if (presentes == 0)
        return false;
    throw ErroInterno(
        QStringLiteral("[chkIntegrity] erro interno: instalação da %1 incompleta").arg(nomeInstalacao));
}

void TIntegridade::chkIntegrity()
{
    // Validity is tested first, because an unregistered connection has no name or open state to
    // report.
    const QSqlDatabase db = padrao();
    if (!db.isValid())
        throw ErroInterno(QStringLiteral("Erro interno:\r\nDatabase default não definido (DBISAM)\r\n"));
    if (db.databaseName().isEmpty() || !db.isOpen())
        throw ErroInterno(
            QStringLiteral("Erro interno:\r\nDiretorio da base de dados não definido (DBISAM)\r\n"));
    // Product goes first: if its installation is incomplete it throws before either flag changes,
    // and if only the company set is incomplete m_produto is already set.
    m_produto = InstalacaoCompleta(db, kInstalacaoProduto, TabelasInstalacaoProduto());
    m_empresa = InstalacaoCompleta(db, kInstalacaoEmpresa, TabelasInstalacaoEmpresa());
}

QString TIntegridade::RecalculaUlUnica(const QString& ano, const QString& empresa)
{
    Savepoint sp(padrao());
    QString tot;
    // The count is read from t_cadul by company only; an empty or non-numeric result reads as 0
    // and falls to the other branches.
    ExisteSQL(QStringLiteral("select count(*) as tot from t_cadul where empresa = :emp"), &tot,
        { { QStringLiteral("emp"), empresa } });
    QString marca;
    // More than one register row means several units, whatever the answers.
    if (tot.toInt() > 1) {
        marca = QStringLiteral("0");
    } else if (IsSysId(QStringLiteral("#PC"))) {
        // The company declared several units in chapter G: keep it several-unit.
        QString v0105;
        // Only V0105 decides here: "T" in any case, after trimming, keeps the company several-unit
        // ("0"), and any other value makes it "1".
        ExisteSQL(QStringLiteral("Select V0105, V0098 from infempc where anopesq = :ano and empresa = :emp"),
            &v0105, { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa } });
        marca = v0105.trimmed().compare(QLatin1String("T"), Qt::CaseInsensitive) == 0 ? QStringLiteral("0")
                                                                                      : QStringLiteral("1");
    } else {
        marca = QStringLiteral("1");
    }
    // Every register row of the company gets the same mark.
    ExecutaSQL(QStringLiteral("update t_cadul set ulunica = :marca where empresa = :emp"),
        { { QStringLiteral("marca"), marca }, { QStringLiteral("emp"), empresa } });
    // The infregc update runs only for a single-unit company and only when the company survey is
    // installed.
    if (marca == QLatin1String("1") && m_empresa)
        ExecutaSQL(limpaRegionais(), { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa } });
    sp.confirma();
    return marca;
}

void TIntegridade::ExcluiLinhasProduto(const QString& ano, const QString& empresa, const QString& sufixo)
{
    if (!m_produto)
        return;
    Savepoint sp(padrao());
    // Table names come from the fixed list while year, company and suffix are bound; sufixo "ALL"
    // makes the OR branch true for every row of that company and year.
    for (const QString& t : kTabelasProdutoLinhas)
        ExecutaSQL(QStringLiteral("delete from %1 where anopesq = :ano and empresa = :emp and "
                                  "(sufixoul = :suf or :suf = 'ALL')")
                       .arg(t),
            { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa },
                { QStringLiteral("suf"), sufixo } });
    sp.confirma();
}

void TIntegridade::GaranteLinhasProduto(
    const QString& ano, const QString& empresa, const QString& dv, const QString& sufixo)
{
    if (!m_produto)
        return;
    const QVariantMap chaveEmp { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa } };
    // No unit rows are created unless the company's InfCadEmp row for that year exists.
    if (!ExisteSQL(QStringLiteral("select 'a' from InfCadEmp where anopesq = :ano and empresa = :emp"),
            nullptr, chaveEmp))
        return;
    Savepoint sp(padrao());
    QVariantMap chaveUl = chaveEmp;
    chaveUl.insert(QStringLiteral("suf"), sufixo);
    QVariantMap linha = chaveUl;
    linha.insert(QStringLiteral("dv"), dv);
    const QString existe
        = QStringLiteral("select 'a' from %1 where anopesq = :ano and empresa = :emp and sufixoul = :suf");
    // Each table is checked on its own, so a call fills in whichever row is missing and repeated
    // calls add nothing.
    if (!ExisteSQL(existe.arg(QStringLiteral("InfCadUl")), nullptr, chaveUl))
        ExecutaSQL(QStringLiteral("insert into InfCadUl (anopesq, empresa, sufixoUl, dvUl, ind_importado) "
                                  "values (:ano, :emp, :suf, :dv, 0) "),
            linha);
    if (!ExisteSQL(existe.arg(QStringLiteral("InfEcoUl")), nullptr, chaveUl))
        ExecutaSQL(
            QStringLiteral(
                "insert into InfEcoUl (anopesq, empresa, sufixoUl, dvUl) values (:ano, :emp, :suf, :dv) "),
            linha);
    sp.confirma();
}

void TIntegridade::MarcaNaoProdutiva(const QString& ano, const QString& empresa, const QString& ul)
{
    Savepoint sp(padrao());
    // The product rows go before the type change, and the outer savepoint ties both together.
    ExcluiLinhasProduto(ano, empresa, ul);
    ExecutaSQL(QStringLiteral("update t_cadul set tipoul = '0' where empresa = :emp and Ul = :ul "),
        { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
    sp.confirma();
}

void TIntegridade::MarcaProdutiva(
    const QString& ano, const QString& empresa, const QString& dv, const QString& ul)
{
    Savepoint sp(padrao());
    // Rows are created only with the product survey installed and an InfCadEmp row present, yet
    // the type becomes '1' either way.
    GaranteLinhasProduto(ano, empresa, dv, ul);
    ExecutaSQL(QStringLiteral("update t_cadul set tipoul = '1' where empresa = :emp and Ul = :ul "),
        { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
    sp.confirma();
}

void TIntegridade::ExcluiUL(const QString& ano, const QString& empresa, const QString& ul)
{
    Savepoint sp(padrao());
    const QVariantMap chave { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } };
    // The register row goes first so RecalculaUlUnica below counts only the remaining units; the
    // company tables link the unit through ulAlt.
    ExecutaSQL(QStringLiteral("delete from t_cadul where empresa = :emp and ul = :ul"), chave);
    if (m_empresa) {
        ExecutaSQL(QStringLiteral("delete from infjustul where empresa = :emp and ulAlt = :ul"), chave);
        ExecutaSQL(QStringLiteral("delete from inful where empresa = :emp and ulAlt = :ul"), chave);
    }
    ExcluiLinhasProduto(ano, empresa, ul);
    // Example: a company without #PC with units A and B loses B, the count falls to 1, and A gets
    // ulunica "1", which also clears the regional values when the company survey is installed.
    RecalculaUlUnica(ano, empresa);
    sp.confirma();
}

void TIntegridade::IncluiULCadastro(
    const QString& ano, const QString& empresa, const QString& dv, const QString& ul)
{
    Savepoint sp(padrao());
    // Under system id #PC a new unit starts non-productive ("0"), otherwise productive ("1").
    const QString tipo = IsSysId(QStringLiteral("#PC")) ? QStringLiteral("0") : QStringLiteral("1");
    ExecutaSQL(
        QStringLiteral("insert into t_cadul (empresa, Ul, dvul, ulnova, tipoul, ulunicaold, ulnovanova) "
                       "values (:emp, :ul, :dv, '1', :tipo, '0', '1') "),
        { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul }, { QStringLiteral("dv"), dv },
            { QStringLiteral("tipo"), tipo } });
    if (tipo == QLatin1String("1"))
        GaranteLinhasProduto(ano, empresa, dv, ul);
    // Recalculated after the insert so the new unit is counted: a company's first unit without #PC
    // gets ulunica "1", and a second turns every row to "0".
    RecalculaUlUnica(ano, empresa);
    if (m_empresa) {
        const bool unica = ExisteSQL(
            QStringLiteral("select 'a' from t_cadul where empresa = :emp and ul = :ul and ulunica = '1' "),
            nullptr, { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
        // The INFUL row is skipped only for a productive unit that is the company's single unit,
        // so a first unit typed without #PC gets none and a second one does.
        if (!(tipo == QLatin1String("1") && unica))
            ExecutaSQL(QStringLiteral(
                           "insert into inful (anopesq, empresa, ulalt, dvulalt, dsc_tipo_ul, ind_importado) "
                           "values(:ano, :emp, :ul, :dv, :tipo, 0)"),
                { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa },
                    { QStringLiteral("ul"), ul }, { QStringLiteral("dv"), dv },
                    { QStringLiteral("tipo"), tipo } });
    }
    sp.confirma();
}

void TIntegridade::DefineTipoUL(
    const QString& ano, const QString& empresa, const QString& tipo, const QString& dv, const QString& ul)
{
    Savepoint sp(padrao());
    ExecutaSQL(QStringLiteral("update t_cadul set tipoul = :tipo where empresa = :emp and ul = :ul"),
        { { QStringLiteral("tipo"), tipo }, { QStringLiteral("emp"), empresa },
            { QStringLiteral("ul"), ul } });
    if (m_empresa) {
        const QVariantMap chave { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa },
            { QStringLiteral("ul"), ul } };
        // The INFUL row is added only when missing, and without dsc_tipo_ul, unlike in
        // IncluiULCadastro.
        if (!ExisteSQL(QStringLiteral(
                           "select 'a' from inful where anopesq = :ano and empresa = :emp and ulalt = :ul"),
                nullptr, chave)) {
            QVariantMap linha = chave;
            linha.insert(QStringLiteral("dv"), dv);
            ExecutaSQL(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, ind_importado) "
                                      "values(:ano, :emp, :ul, :dv, 0)"),
                linha);
        }
    }
    // Any tipo other than "1" removes the unit's product rows.
    if (tipo == QLatin1String("1"))
        GaranteLinhasProduto(ano, empresa, dv, ul);
    else
        ExcluiLinhasProduto(ano, empresa, ul);
    sp.confirma();
}

void TIntegridade::CriaLinhasProdutoEmpresa(const QString& ano, const QString& empresa)
{
    Savepoint sp(padrao());
    const QVariantMap p { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa } };
    // One INSERT ... SELECT per table copies each productive unit's ul and dvul into sufixoUl and
    // dvUl, with the year bound.
    ExecutaSQL(QStringLiteral(
                   "insert into InfCadUl (anopesq, empresa, sufixoUl, dvUl, ind_importado)  "
                   "select :ano, empresa, ul, dvul, 0 from t_cadul where empresa = :emp and tipoul = '1'  "),
        p);
    ExecutaSQL(
        QStringLiteral("insert into InfEcoUl (anopesq, empresa, sufixoUl, dvUl)  "
                       "select :ano, empresa, ul, dvul from t_cadul where empresa = :emp and tipoul = '1'  "),
        p);
    sp.confirma();
}

} // namespace vex

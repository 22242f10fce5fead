/*
 * Builds the company survey's backup and restore sets, imports last year's register data, and
 * normalises addresses. conjuntoVexCom and conjuntoImportacaoVexCom describe the files and steps a
 * copy walks, and TBackup_VEXCOM and TRestore_VEXCOM hand those sets to the framework. After each
 * restored company, aposRestaurar normalises its addresses. Importa reads BkpRstInfCadC, filters
 * its rows by chosen company and year, and lets importaEmpresa rebuild the register, economic and
 * regional rows in one transaction. Normalisation rewrites both address sides of INFCADC and each
 * changed INFUL row of the company through the reference look-ups.
 */
#include "core/company/CopiaVexCom.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Transacao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/valida/Enderecos.h"
#include "core/common/valida/NomesOficiais.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/TdmForm.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <iterator>

namespace vex
{

namespace
{

// Each table yields two names, data first and then index. {"InfCadC"} gives "InfCadC.dat",
// "InfCadC.idx", so the index of the table at position i sits at 2i+1.
QStringList arquivosDe(const QStringList& tabelas)
{
    QStringList r;
    for (const QString& t : tabelas)
        r << t + QStringLiteral(".dat") << t + QStringLiteral(".idx");
    return r;
}

// The register fields carried from last year's row. The first link (RAIZLIG1,
// SUFLIG1, DVLIG1) stays empty: half a link would break the link checks.
const QStringList& camposImportados()
{
    // Split on single spaces. Every literal piece ends in a space before the next one starts, so
    // no empty or fused names appear. The same list names both the INSERT and the SELECT columns
    // in importaEmpresa, so BkpRstInfCadC must have every one of them.
    static const QStringList c = QStringLiteral(
        "ANOPESQ EMPRESA SEDE DVCNPJ RAZAO RAZAOALT NOMLOGEMPALT NUMLOGEMPALT COMPLEMPALT BAIRROEMPALT "
        "SGLUFEMPALT NMUNEMPALT CEPEMPALT DDDEMPALT TELEMPALT RAMALEMPALT FAXEMPALT UCALT DVUCALT "
        "NOMLOGUCALT "
        "NUMLOGUCALT COMPLUCALT BAIRROUCALT SGLUFUCALT NMUNUCALT CEPUCALT DDDUCALT TELUCALT RAMALUCALT "
        "FAXUCALT "
        "CODUFEMP CODMUNEMP CODDISTREMP NDISTREMP CODUFUC CODMUNUC CODDISTRUC NDISTRUC MARCAERRO EMPNOVA "
        "CODUFEMPREC CODMUNEMPREC CODBAIRROEMP CODBAIRROUC DESC_LOG_EMP DESC_LOG_UC")
                                     .split(QLatin1Char(' '));
    return c;
}

// The address fields of one side of a row.
struct CamposEndereco {
    // Column names of one address side. normalizaLado reads and writes through these names, so the
    // same code serves the company, collection-unit and local-unit sides. codBairro is only read,
    // never written.
    const char *uf, *codUf, *municipio, *codMunicipio, *logradouro, *distrito, *codDistrito, *bairro,
        *codBairro;
};

constexpr CamposEndereco LadoEmpresa { "SGLUFEMPALT", "CODUFEMP", "NMUNEMPALT", "CODMUNEMP", "DESC_LOG_EMP",
    "NDISTREMP", "CODDISTREMP", "BAIRROEMPALT", "CODBAIRROEMP" };
constexpr CamposEndereco LadoColeta { "SGLUFUCALT", "CODUFUC", "NMUNUCALT", "CODMUNUC", "DESC_LOG_UC",
    "NDISTRUC", "CODDISTRUC", "BAIRROUCALT", "CODBAIRROUC" };
constexpr CamposEndereco LadoUnidade { "SGLUFULALT", "CODUFUL", "NMUNULALT", "CODMUNUL", "DESC_LOG",
    "NDISTRUL", "CODDISTRUL", "BAIRROULALT", "CODBAIRROUL" };

// Empty text becomes a null QVariant of string type. It binds as NULL, not ''.
QVariant texto(const QString& s)
{
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

// Normalises one side of rec into valores (field name -> new value).
void normalizaLado(const QSqlRecord& rec, const CamposEndereco& c, QVariantMap& valores)
{
    // Every field is read as trimmed text, so a stored " SP " is handled as "SP".
    const auto campo = [&](const char* n) { return rec.value(QLatin1String(n)).toString().trimmed(); };
    QString uf = campo(c.uf).toUpper();
    QString codUf = campo(c.codUf);
    // A missing state code is looked up from the abbreviation. A non-empty abbreviation that gets
    // no code is dropped, so a state name is never written without a code.
    if (codUf.isEmpty())
        codUf = CodigoUF(uf);
    if (!uf.isEmpty() && codUf.isEmpty())
        uf.clear();
    // The town follows the same pattern. The name passes through MunicipioOficial for the state, a
    // missing code is looked up from the state code, and a name still without a code is cleared.
    QString municipio = MunicipioOficial(uf, campo(c.municipio));
    QString codMunicipio = campo(c.codMunicipio);
    if (codMunicipio.isEmpty())
        codMunicipio = CodigoMunicipio(codUf, municipio);
    if (!municipio.isEmpty() && codMunicipio.isEmpty())
        municipio.clear();
    const QString logradouro = LogradouroOficial(uf, campo(c.logradouro));
    const QString distrito = DistritoOficial(uf, municipio, campo(c.distrito));
    QString bairro = campo(c.bairro);
    // Computed from the bairro before the clearing below, so the district code sees the row's
    // original bairro.
    const QString codDistrito = CodigoDistrito(bairro, distrito, codMunicipio, codUf);
    // A bairro whose row has no bairro code is dropped when BairrosPorDistrito holds for that
    // state and town.
    if (campo(c.codBairro).isEmpty() && BairrosPorDistrito(codUf, codMunicipio))
        bairro.clear();

    valores.insert(QLatin1String(c.uf), texto(uf));
    valores.insert(QLatin1String(c.codUf), texto(codUf));
    valores.insert(QLatin1String(c.municipio), texto(municipio));
    valores.insert(QLatin1String(c.codMunicipio), texto(codMunicipio));
    valores.insert(QLatin1String(c.logradouro), texto(logradouro));
    valores.insert(QLatin1String(c.distrito), texto(distrito));
    valores.insert(QLatin1String(c.codDistrito), texto(codDistrito));
    valores.insert(QLatin1String(c.bairro), texto(bairro));
}

// Takes the first INFCADC row of raiz, normalises both address sides, and writes them in one
// UPDATE that also sets MARCAERRO to 'E'. With no row it writes nothing.
void normalizaCadastro(const QSqlDatabase& db, const QString& raiz)
{
    QSqlQuery q = executaComando(db, QStringLiteral("SELECT * FROM INFCADC WHERE EMPRESA = :pempresa"),
        { { QStringLiteral("pempresa"), raiz } });
    if (!q.next())
        return;
    const QSqlRecord rec = q.record();
    // The record is copied and the SELECT finished before the UPDATE runs on the same connection.
    q.finish();
    QVariantMap valores;
    normalizaLado(rec, LadoEmpresa, valores);
    normalizaLado(rec, LadoColeta, valores);
    QStringList atribuicoes;
    // Placeholders carry the column names: SGLUFEMPALT yields "SGLUFEMPALT = :SGLUFEMPALT", so
    // valores binds directly. pempresa is added after this loop, so it never becomes an
    // assignment.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        atribuicoes << QStringLiteral("%1 = :%1").arg(it.key());
    atribuicoes << QStringLiteral("MARCAERRO = 'E'");
    valores.insert(QStringLiteral("pempresa"), raiz);
    executaComando(db,
        QStringLiteral("UPDATE INFCADC SET %1 WHERE EMPRESA = :pempresa")
            .arg(atribuicoes.join(QStringLiteral(", "))),
        valores);
}

// Normalises every INFUL row of raiz. Rows whose written fields already match are left untouched.
void normalizaUnidades(const QSqlDatabase& db, const QString& raiz)
{
    // Only the address fields are read, and read by position: a unit row has
    // about a hundred columns, and looking each one up by name per row cost
    // more than the whole normalisation.
    const char* const campos[] = { LadoUnidade.uf, LadoUnidade.codUf, LadoUnidade.municipio,
        LadoUnidade.codMunicipio, LadoUnidade.logradouro, LadoUnidade.distrito, LadoUnidade.codDistrito,
        LadoUnidade.bairro, LadoUnidade.codBairro };
    constexpr int NumCampos = int(std::size(campos));
    QStringList colunas;
    for (const char* c : campos)
        colunas << QLatin1String(c);
    QList<QSqlRecord> unidades;
    {
        // The rowid is selected after the nine address columns, so it is at position NumCampos (9)
        // in each record.
        QSqlQuery q = executaComando(db,
            QStringLiteral("SELECT %1, rowid AS ROWID_UNIDADE FROM INFUL WHERE EMPRESA = :pempresa")
                .arg(colunas.join(QStringLiteral(", "))),
            { { QStringLiteral("pempresa"), raiz } });
        // All rows are collected, and the query leaves scope, before any UPDATE touches INFUL.
        while (q.next())
            unidades << q.record();
    }
    // Positions in the record of the fields that decide whether a row changes.
    const auto posicao = [&](const char* c) { return int(colunas.indexOf(QLatin1String(c))); };
    const int posBairro = posicao(LadoUnidade.bairro);
    const int posCodDistrito = posicao(LadoUnidade.codDistrito);
    const int posRowid = NumCampos;
    // Only these five columns, plus BAIRROULALT when it is cleared, are written back. The state
    // and town codes from normalizaLado serve the look-ups only.
    const char* const gravados[] = { "SGLUFULALT", "NMUNULALT", "DESC_LOG", "NDISTRUL", "CODDISTRUL" };
    int posGravados[std::size(gravados)];
    for (size_t i = 0; i < std::size(gravados); ++i)
        posGravados[i] = posicao(gravados[i]);

    // Units of one company mostly share their town: each distinct address is
    // looked up once, and the rows that take the same values are written by
    // one statement (by rowid) instead of one statement per unit.
    struct Grupo {
        QVariantMap valores;
        bool limpaBairro = false;
        QVariantList linhas;
    };
    QHash<QString, QVariantMap> vistos;
    QHash<QString, int> grupoDe;
    QList<Grupo> grupos;
    for (const QSqlRecord& rec : unidades) {
        // The cache key joins every address field except CODDISTRUL with the 0x1F separator.
        // normalizaLado never reads the stored district code, so rows differing only there share
        // one look-up.
        QStringList chave;
        for (int i = 0; i < NumCampos; ++i)
            if (i != posCodDistrito)
                chave << rec.value(i).toString();
        const QString k = chave.join(QChar(0x1F));
        auto achado = vistos.constFind(k);
        if (achado == vistos.constEnd()) {
            QVariantMap novo;
            normalizaLado(rec, LadoUnidade, novo);
            achado = vistos.insert(k, novo);
        }
        const QVariantMap& v = *achado;
        // The normalised bairro is empty while the row holds one, so the row must change even if
        // the five written fields already match.
        const bool limpaBairro = v.value(QStringLiteral("BAIRROULALT")).toString().isEmpty()
            && !rec.value(posBairro).toString().isEmpty();
        bool muda = limpaBairro;
        // A row changes when a written field differs from its normalised value or has surrounding
        // spaces. For example, a stored "sp" against a normalised "SP" gives muda = true, and so
        // does a stored " SP".
        for (size_t i = 0; i < std::size(gravados) && !muda; ++i) {
            const QString atual = rec.value(posGravados[i]).toString();
            muda = v.value(QLatin1String(gravados[i])).toString() != atual.trimmed()
                || atual != atual.trimmed();
        }
        if (!muda)
            continue; // already in the reference spelling: the update would write the same values
        // The clearing flag is part of the group key. Rows with the same address but different
        // clearing need different SET lists, so they go into separate groups.
        const QString g = k + QChar(0x1F) + (limpaBairro ? QLatin1Char('1') : QLatin1Char('0'));
        auto i = grupoDe.constFind(g);
        if (i == grupoDe.constEnd()) {
            Grupo novo;
            for (const char* c : gravados)
                novo.valores.insert(QLatin1String(c), v.value(QLatin1String(c)));
            if (limpaBairro)
                novo.valores.insert(QStringLiteral("BAIRROULALT"), QString());
            novo.limpaBairro = limpaBairro;
            grupos.append(novo);
            // Maps the group key to the group's index in grupos. Later rows with the same key add
            // their rowids to that group.
            i = grupoDe.insert(g, int(grupos.size()) - 1);
        }
        grupos[*i].linhas << rec.value(posRowid);
    }

    // Well inside SQLite's limit on bound parameters.
    constexpr qsizetype PorComando = 500;
    for (const Grupo& grupo : std::as_const(grupos)) {
        QString atribuicoes
            = QStringLiteral("SGLUFULALT = :SGLUFULALT, NMUNULALT = :NMUNULALT, DESC_LOG = :DESC_LOG, "
                             "NDISTRUL = :NDISTRUL, CODDISTRUL = :CODDISTRUL");
        if (grupo.limpaBairro)
            atribuicoes += QStringLiteral(", BAIRROULALT = :BAIRROULALT");
        // Rowids are written in chunks. 1200 rows give three statements of 500, 500 and 200, each
        // binding :linha0 onward afresh along with the group's values.
        for (qsizetype inicio = 0; inicio < grupo.linhas.size(); inicio += PorComando) {
            QVariantMap valores = grupo.valores;
            valores.insert(QStringLiteral("EMPRESA"), raiz);
            QStringList marcas;
            const qsizetype fim = std::min(grupo.linhas.size(), inicio + PorComando);
            for (qsizetype j = inicio; j < fim; ++j) {
                const QString m = QStringLiteral(":linha%1").arg(j - inicio);
                marcas << m;
                valores.insert(m, grupo.linhas.at(j));
            }
            executaComando(db,
                QStringLiteral("UPDATE INFUL SET %1 WHERE EMPRESA = :EMPRESA AND rowid IN (%2)")
                    .arg(atribuicoes, marcas.join(QStringLiteral(", "))),
                valores);
        }
    }
}

} // namespace

// The survey year minus one: "2023" gives "2022".
QString anoAnteriorVexCom()
{
    return QString::number(vexcom::AnoPesquisa.toInt() - 1);
}

ConjuntoCopia conjuntoVexCom(const QSqlDatabase& db, const QString& modo)
{
    ConjuntoCopia c;
    // Uses the year's last two digits: "2023" gives "BkpVEXInfC23.dat".
    c.nomeArquivo = QStringLiteral("BkpVEXInfC") + vexcom::AnoPesquisa.right(2) + QStringLiteral(".dat");
    c.anoPesquisa = vexcom::AnoPesquisa;
    c.arquivos = arquivosDe({ QStringLiteral("InfCadC"), QStringLiteral("InfEmpC"), QStringLiteral("InfRegC"),
        QStringLiteral("InfUL"), QStringLiteral("InfJust"), QStringLiteral("InfJustUL"),
        QStringLiteral("T_CadUL") });
    // Replaces the second name, InfCadC's index, with "InfcadC.idx". The data file keeps
    // "InfCadC.dat".
    c.arquivos[1] = QStringLiteral("InfcadC.idx");
    // InfCadC is the only Cadastral step, and it comes first. Only T_CadUL's step lists the
    // columns it carries; every other step passes an empty list.
    c.passos = {
        { QStringLiteral("InfCadC"), TipoPassoCopia::Cadastral, QStringLiteral("informações cadastrais"),
            {} },
        { QStringLiteral("InfJust"), TipoPassoCopia::VariasLinhas, QStringLiteral("justificativas"), {} },
        { QStringLiteral("InfEmpC"), TipoPassoCopia::UmaLinha, QStringLiteral("informações econômicas"), {} },
        { QStringLiteral("InfRegC"), TipoPassoCopia::UmaLinha, QStringLiteral("informações regionais"), {} },
        { QStringLiteral("InfUL"), TipoPassoCopia::VariasLinhas, QStringLiteral("ULs"), {} },
        { QStringLiteral("InfJustUL"), TipoPassoCopia::VariasLinhas, QStringLiteral("justificativas"), {} },
        { QStringLiteral("T_CadUL"), TipoPassoCopia::VariasLinhas, QStringLiteral("ULs"),
            QStringLiteral("EMPRESA UL DVUL ULNOVA TIPOUL UFUL CNAE ULUNICA ULUNICAOLD ULNOVANOVA")
                .split(QLatin1Char(' ')) },
    };
    // Product tables are added only outside company-only mode and only when INFCADEMP exists. Each
    // adds its .dat/.idx pair and one multi-row step after the seven company steps.
    if (modo != ModoSomenteEmpresa && existeTabela(db, QStringLiteral("INFCADEMP"))) {
        const QList<QPair<QString, QString>> produto { { QStringLiteral("INFCADEMP"),
                                                           QStringLiteral("ULs (Prd)") },
            { QStringLiteral("INFCADUL"), QStringLiteral("ULs (Prd)") },
            { QStringLiteral("INFECOUL"), QStringLiteral("variáveis econômicas (Prd)") },
            { QStringLiteral("INFJUSTULPRD"), QStringLiteral("justificativas de produtos (Prd)") },
            { QStringLiteral("INFJUSTULS"), QStringLiteral("justificativas de ULs (Prd)") },
            { QStringLiteral("INFPRODUL"), QStringLiteral("produtos da UL (Prd)") } };
        for (const auto& [tabela, descricao] : produto) {
            c.arquivos << tabela + QStringLiteral(".dat") << tabela + QStringLiteral(".idx");
            c.passos.append({ tabela, TipoPassoCopia::VariasLinhas, descricao, {} });
        }
    }
    return c;
}

ConjuntoCopia conjuntoImportacaoVexCom()
{
    ConjuntoCopia c;
    const QString anterior = anoAnteriorVexCom();
    // "2023" gives "BkpVEXInfC22.dat". Importa compares each row's ANOPESQ against this
    // anoPesquisa.
    c.nomeArquivo = QStringLiteral("BkpVEXInfC") + anterior.right(2) + QStringLiteral(".dat");
    c.anoPesquisa = anterior;
    c.arquivos = arquivosDe({ QStringLiteral("InfCadC"), QStringLiteral("InfEmpC"), QStringLiteral("InfJust"),
        QStringLiteral("InfRegC") });
    c.passos = {
        { QStringLiteral("InfCadC"), TipoPassoCopia::Cadastral, QStringLiteral("informações cadastrais"),
            {} },
        { QStringLiteral("InfEmpC"), TipoPassoCopia::UmaLinha, QStringLiteral("informações econômicas"), {} },
        { QStringLiteral("InfJust"), TipoPassoCopia::VariasLinhas, QStringLiteral("justificativas"), {} },
        { QStringLiteral("InfRegC"), TipoPassoCopia::UmaLinha, QStringLiteral("informações reginonais"), {} },
    };
    return c;
}

// Normalises the register row first, then the units.
void NormalizaEnderecosEmpresa(const QSqlDatabase& db, const QString& raiz)
{
    normalizaCadastro(db, raiz);
    normalizaUnidades(db, raiz);
}

TBackup_VEXCOM::TBackup_VEXCOM(TdmForm& dm, IInteracao& ui, const QString& modo)
    : TBackup(conjuntoVexCom(dm.dbVexCom(), modo), dm.dbVexCom(), dm.pastaBanco(), ui)
{
}

// Restauracao uses this year's set; any other use takes the previous-year import set.
TRestore_VEXCOM::TRestore_VEXCOM(TdmForm& dm, IInteracao& ui, Uso uso, const QString& modo)
    : TRestore(uso == Uso::Restauracao ? conjuntoVexCom(dm.dbVexCom(), modo) : conjuntoImportacaoVexCom(),
        dm.dbVexCom(), dm.pastaBanco(), ui)
{
}

// Runs once for each restored company.
void TRestore_VEXCOM::aposRestaurar(const QString& empresa)
{
    NormalizaEnderecosEmpresa(m_db, empresa);
}

bool TRestore_VEXCOM::Importa()
{
    m_importadas.clear();
    m_restauradas.clear();
    m_sucesso = false;
    bool naoEscolhida = false;
    bool anoErrado = false;

    struct Linha {
        QString empresa, sede, dv, ano;
    };
    QList<Linha> linhas;
    try {
        // The whole of BkpRstInfCadC is read before any write. A failing read reports
        // FalhaCadastro, calls Encerra and returns false.
        QSqlQuery q = executaComando(
            m_db, QStringLiteral("Select EMPRESA, SEDE, DVCNPJ, ANOPESQ from BkpRstInfCadC"));
        while (q.next())
            linhas.append({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                q.value(3).toString() });
    } catch (const VexErro&) {
        m_ui.msgErro(textosImportacao::FalhaCadastro);
        Encerra();
        return false;
    }

    {
        ProgressoEscopo progresso(m_ui, textosCopia::Processando, int(linhas.size()));
        int passo = 0;
        QSet<QString> vistas;
        for (const Linha& l : linhas) {
            progresso.passo(++passo, l.empresa);
            // Rows are skipped, in this order, when the company is not in Empresas, when the
            // trimmed ANOPESQ is not the set's year, or when an earlier row of the same company
            // was already handled.
            if (!Empresas.contains(l.empresa)) {
                naoEscolhida = true;
                continue;
            }
            if (l.ano.trimmed() != m_conjunto.anoPesquisa) {
                anoErrado = true;
                continue;
            }
            if (vistas.contains(l.empresa))
                continue;
            vistas.insert(l.empresa);
            // An existing INFCADC row needs the user's consent to be replaced, and declining skips
            // the company. A failure for one company shows FalhaCadastro and the loop moves on.
            try {
                QSqlQuery q
                    = executaComando(m_db, QStringLiteral("SELECT 1 FROM INFCADC WHERE EMPRESA = :pempresa"),
                        { { QStringLiteral("pempresa"), l.empresa } });
                const bool existe = q.next();
                q.finish();
                if (existe
                    && !m_ui.msgConfirmacao(
                        textosCopia::JaExistem.arg(cnpjFormatado(l.empresa, l.sede, l.dv))))
                    continue;
                importaEmpresa(l.empresa);
                if (existe)
                    m_restauradas << l.empresa;
                m_importadas << l.empresa;
            } catch (const VexErro&) {
                m_ui.msgErro(textosImportacao::FalhaCadastro);
            }
        }
    }
    // Encerra runs before the result messages, whatever the outcome.
    Encerra();

    // Success needs at least one imported company. Otherwise each skip reason seen is reported,
    // then Nenhuma; declined replacements and caught failures add no reason message.
    m_sucesso = !Empresas.isEmpty() && !m_importadas.isEmpty();
    if (m_sucesso) {
        m_ui.msgInformacao(textosImportacao::Sucesso);
    } else {
        if (naoEscolhida)
            m_ui.msgInformacao(textosImportacao::NaoConsta);
        if (anoErrado)
            m_ui.msgInformacao(textosImportacao::AnoInvalido);
        m_ui.msgInformacao(textosImportacao::Nenhuma);
    }
    return m_sucesso;
}

// Deletes the company's register, economic and regional rows and copies the register fields from
// BkpRstInfCadC. It then resets the year, flags and bairro fields, normalises the addresses, and
// inserts fresh INFEMPC and INFREGC rows. t.confirma is the last step, so a throw leaves the
// transaction unconfirmed.
void TRestore_VEXCOM::importaEmpresa(const QString& empresa)
{
    const QVariantMap p { { QStringLiteral("pempresa"), empresa } };
    Transacao t(m_db);
    for (const char* tabela : { "INFCADC", "INFEMPC", "INFREGC" })
        executaComando(
            m_db, QStringLiteral("DELETE FROM %1 WHERE EMPRESA = :pempresa").arg(QLatin1String(tabela)), p);
    const QString campos = camposImportados().join(QStringLiteral(", "));
    executaComando(m_db,
        QStringLiteral("INSERT INTO INFCADC (%1) SELECT %1 FROM BkpRstInfCadC WHERE EMPRESA = :pempresa")
            .arg(campos),
        p);
    // Clears last year's bairro names and codes before normalizaCadastro runs, and stamps the
    // current survey year.
    executaComando(m_db,
        QStringLiteral(
            "UPDATE INFCADC SET ANOPESQ = :pano, UTILCD = '0', UTILDISK = '0', UTILINTERNET = '0', "
            "UTILEMAIL = '0', MARCAERRO = 'E', GRAVAQST = 0, RETIFICA = 0, IND_IMPORTADO = 0, "
            "BAIRROEMPALT = NULL, BAIRROUCALT = NULL, CODBAIRROEMP = NULL, CODBAIRROUC = NULL "
            "WHERE EMPRESA = :pempresa"),
        { { QStringLiteral("pano"), vexcom::AnoPesquisa }, { QStringLiteral("pempresa"), empresa } });
    normalizaCadastro(m_db, empresa);

    // The count comes from t_cadul. With 0 or 1 units, V0098 is 'T', V0105 is 'F' and V0106 is 0
    // or 1. With 3 units, V0098 is 'F', V0105 is 'T' and V0106 is 3.0.
    int unidades = 0;
    {
        QSqlQuery q = executaComando(
            m_db, QStringLiteral("select Count(*) as total from t_cadul where empresa = :pempresa"), p);
        if (q.next())
            unidades = q.value(0).toInt();
    }
    const bool unica = unidades < 2;
    executaComando(m_db,
        QStringLiteral(
            "INSERT INTO INFEMPC (ANOPESQ, EMPRESA, V0098, V0105, V0106, V0222, V0223, V0224, V0225) "
            "VALUES (:pano, :pempresa, :punica, :pvarias, :pqtde, 'F', 'F', 'F', 'F')"),
        { { QStringLiteral("pano"), vexcom::AnoPesquisa }, { QStringLiteral("pempresa"), empresa },
            { QStringLiteral("punica"), unica ? QStringLiteral("T") : QStringLiteral("F") },
            { QStringLiteral("pvarias"), unica ? QStringLiteral("F") : QStringLiteral("T") },
            { QStringLiteral("pqtde"), double(unidades) } });
    executaComando(m_db, QStringLiteral("INSERT INTO INFREGC (ANOPESQ, EMPRESA) VALUES (:pano, :pempresa)"),
        { { QStringLiteral("pano"), vexcom::AnoPesquisa }, { QStringLiteral("pempresa"), empresa } });
    t.confirma();
}

} // namespace vex

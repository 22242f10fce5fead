/*
 * Defines what the product program puts in its backups and how it brings them back. conjuntoVexPrd
 * and conjuntoImportacaoVexPrd describe the table-file archives of this year and the previous one,
 * and TBackup_VEXPrd and TRestore_VEXPrd bind them to the product store.
 * ImportacaoProdutosAnteriores copies previous-year INFPRODUL lines into the current year through
 * DEPARA and CADPROD. The commands at the end choose between the table-file kind, whose header
 * carries modulo=UE, and the text kind handled by TTextBackup and TImport.
 */
#include "core/product/CopiaVexPrd.h"

#include "core/common/base/Cp1252.h"
#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"
#include "core/common/db/Transacao.h"
#include "core/product/ConstantesVexPrd.h"
#include "core/product/TTextBackup.h"
#include "core/product/TdmForm.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace vex::prd
{

namespace
{

// The last two characters of a year: "2023" gives "23".
QString yy(const QString& ano)
{
    return ano.right(2);
}

// The T_CadUL step copies only these columns.
const QStringList ColunasRegistro = { QStringLiteral("EMPRESA"), QStringLiteral("UL"), QStringLiteral("DVUL"),
    QStringLiteral("ULNOVA"), QStringLiteral("TIPOUL"), QStringLiteral("UFUL"), QStringLiteral("CNAE"),
    QStringLiteral("ULUNICA"), QStringLiteral("ULUNICAOLD"), QStringLiteral("ULNOVANOVA") };

// True when the query returns at least one row.
bool temLinha(const QSqlDatabase& db, const QString& sql, const QVariantMap& valores)
{
    return executaComando(db, sql, valores).next();
}

} // namespace

QString anoAnteriorVexPrd()
{
    // With AnoPesquisa "2023" this gives "2022".
    return QString::number(AnoPesquisa.toInt() - 1);
}

ConjuntoCopia conjuntoVexPrd(bool comEmpresa)
{
    ConjuntoCopia c;
    // With the year "2023" the archive is named "BkpVEXPrd23.dat".
    c.nomeArquivo = QStringLiteral("BkpVEXPrd") + yy(AnoPesquisa) + QStringLiteral(".dat");
    c.anoPesquisa = AnoPesquisa;
    // Each table is listed by its .dat and .idx entries; T_CadUL, shared with the company survey,
    // travels with the product tables.
    c.arquivos = QStringList { "INFCADEMP.dat", "INFCADEMP.idx", "INFCADUL.dat", "INFCADUL.idx",
        "INFECOUL.dat", "INFECOUL.idx", "INFJUSTULPRD.dat", "INFJUSTULPRD.idx", "INFJUSTULS.dat",
        "INFJUSTULS.idx", "INFPRODUL.dat", "INFPRODUL.idx", "T_CadUL.dat", "T_CadUL.idx" };
    using T = TipoPassoCopia;
    // Only INFCADEMP is a Cadastral step, and only the T_CadUL step names its columns.
    c.passos = {
        { QStringLiteral("InfCadEmp"), T::Cadastral, textosCopiaPrd::DescCadastro, {} },
        { QStringLiteral("InfCadUL"), T::VariasLinhas, QStringLiteral("ULs"), {} },
        { QStringLiteral("INFJUSTULS"), T::VariasLinhas, QStringLiteral("justificativas de ULs "), {} },
        { QStringLiteral("INFJUSTULPRD"), T::VariasLinhas, QStringLiteral("justificativas de produtos"), {} },
        { QStringLiteral("INFECOUL"), T::VariasLinhas, QStringLiteral("variáveis econômicas"), {} },
        { QStringLiteral("INFPRODUL"), T::VariasLinhas, QStringLiteral("produtos da UL"), {} },
        { QStringLiteral("T_CadUL"), T::VariasLinhas, QStringLiteral("ULs (Prd)"), ColunasRegistro },
    };
    // The company survey's tables are added only on request; TBackup_VEXPrd asks for them when
    // that survey is installed.
    if (comEmpresa) {
        c.arquivos += QStringList { "InfCadC.dat", "InfcadC.idx", "InfEmpC.dat", "InfEmpC.idx", "InfRegC.dat",
            "InfRegC.idx", "InfUL.dat", "InfUL.idx", "InfJust.dat", "InfJust.idx", "InfJustUL.dat",
            "InfJustUL.idx" };
        c.passos += QList<PassoCopia> {
            { QStringLiteral("InfCadC"), T::VariasLinhas, textosCopiaPrd::DescCadastro, {} },
            { QStringLiteral("InfEmpC"), T::VariasLinhas, QStringLiteral("informações econômicas"), {} },
            { QStringLiteral("InfRegC"), T::VariasLinhas, QStringLiteral("informações regionais"), {} },
            { QStringLiteral("InfUL"), T::VariasLinhas, QStringLiteral("ULs"), {} },
            { QStringLiteral("InfJust"), T::VariasLinhas, QStringLiteral("justificativas"), {} },
            { QStringLiteral("InfJustUL"), T::VariasLinhas, QStringLiteral("justificativas"), {} },
        };
    }
    // This entry marks the archive as the table-file kind: RestauraCopiaSeguranca and
    // ImportaProdutosAnoAnterior compare modulo with "UE" without regard to case.
    c.textos = { { QStringLiteral("header.txt"),
        cp1252::codifica(QStringLiteral("ano=") + AnoPesquisa + QStringLiteral("\r\nmodulo=UE\r\n")) } };
    return c;
}

ConjuntoCopia conjuntoImportacaoVexPrd()
{
    ConjuntoCopia c;
    // The previous year's archive, "BkpVEXPrd22.dat" for "2022", with only the company, unit and
    // product-line tables.
    c.nomeArquivo = QStringLiteral("BkpVEXPrd") + yy(anoAnteriorVexPrd()) + QStringLiteral(".dat");
    c.anoPesquisa = anoAnteriorVexPrd();
    c.arquivos = QStringList { "INFCADEMP.dat", "INFCADEMP.idx", "INFCADUL.dat", "INFCADUL.idx",
        "INFPRODUL.dat", "INFPRODUL.idx" };
    using T = TipoPassoCopia;
    c.passos = {
        { QStringLiteral("InfCadEmp"), T::Cadastral, textosCopiaPrd::DescCadastro, {} },
        { QStringLiteral("InfCadUL"), T::VariasLinhas, QStringLiteral("ULs"), {} },
        { QStringLiteral("INFPRODUL"), T::VariasLinhas, QStringLiteral("produtos da UL"), {} },
    };
    return c;
}

TBackup_VEXPrd::TBackup_VEXPrd(TdmForm& dm, IInteracao& ui)
    : TBackup(conjuntoVexPrd(dm.integridade().empresaInstalada()), dm.dbPrd(), dm.pastaBanco(), ui)
{
}

// For the previous-year import comEmpresa is ignored, because that set has no company tables.
TRestore_VEXPrd::TRestore_VEXPrd(TdmForm& dm, IInteracao& ui, Uso uso, bool comEmpresa)
    : TRestore(uso == Uso::Restauracao ? conjuntoVexPrd(comEmpresa) : conjuntoImportacaoVexPrd(), dm.dbPrd(),
        dm.pastaBanco(), ui)
    , m_dm(dm)
{
}

// MARCAERRO 'E' is also the value that CadastraEmpresaPrd gives a new registration.
void TRestore_VEXPrd::aposRestaurar(const QString& empresa)
{
    // A restored questionnaire is checked again.
    executaComando(m_db, QStringLiteral(" UPDATE INFCADEMP SET  MARCAERRO = 'E'  WHERE EMPRESA = :EMPRESA "),
        { { QStringLiteral("EMPRESA"), empresa } });
}

bool TRestore_VEXPrd::Importa()
{
    // Results are reset first, so an early return leaves no outcome from an earlier run.
    m_restauradas.clear();
    m_sucesso = false;
    bool naoEscolhida = false;
    bool anoErrado = false;
    struct Empresa {
        QString raiz, ano;
    };
    QList<Empresa> empresas;
    try {
        // The companies staged by Prepara; the year is trimmed before it is compared.
        QSqlQuery q = executaComando(m_db, QStringLiteral("Select EMPRESA, ANOPESQ from BkpRstINFCadEmp"));
        while (q.next())
            empresas.append({ q.value(0).toString(), q.value(1).toString().trimmed() });
    } catch (const VexErro&) {
        m_ui.msgErro(textosCopiaPrd::FalhaCadastro);
        // Encerra is called on each return path of this method.
        Encerra();
        return false;
    }

    ImportacaoProdutosAnteriores importacao(m_db, AnoPesquisa);
    QStringList importadas;
    {
        ProgressoEscopo progresso(m_ui, textosCopiaPrd::ImportandoAnterior, 0);
        int passo = 0;
        for (const Empresa& e : empresas) {
            // A company is skipped when it was not chosen, when its year is not the previous year,
            // or when it was already imported in this run; the first two cases set flags for the
            // closing messages.
            if (!Empresas.contains(e.raiz)) {
                naoEscolhida = true;
                continue;
            }
            if (e.ano != anoAnteriorVexPrd()) {
                anoErrado = true;
                continue;
            }
            if (importadas.contains(e.raiz))
                continue;
            const QVariantMap chave { { QStringLiteral("pempresa"), e.raiz } };
            // falha follows the stage reached, so the error message names what was being handled
            // when the error was raised.
            QString falha = textosCopiaPrd::FalhaCadastro;
            try {
                // One transaction per company, confirmed only after all of that company's units
                // have gone through.
                Transacao t(m_db);
                struct Unidade {
                    QString sufixo, dv;
                };
                QList<Unidade> unidades;
                QSqlQuery u = executaComando(m_db,
                    QStringLiteral("Select SUFIXOUL, DVUL from BkpRstINFCADUL where EMPRESA = :pempresa"),
                    chave);
                while (u.next())
                    unidades.append({ u.value(0).toString(), u.value(1).toString() });
                bool algumaUnidade = false;
                for (const Unidade& un : unidades) {
                    falha = textosCopiaPrd::FalhaUnidades;
                    // A unit missing from T_CADUL or INFCADUL is passed over without being counted
                    // as refused and without advancing the progress.
                    if (!importacao.unidadeExiste(e.raiz, un.sufixo, un.dv))
                        continue;
                    falha = textosCopiaPrd::FalhaLinhasAnteriores;
                    QList<ImportacaoProdutosAnteriores::Linha> linhas;
                    QSqlQuery l = executaComando(m_db,
                        QStringLiteral(
                            "Select CODPROD, NPRODUTO, UNIDMED, CODNCM from BkpRstINFPRODUL  where "
                            "EMPRESA = :pempresa    and SUFIXOUL = :psufixo    and DVUL = :pdv "),
                        { { QStringLiteral("pempresa"), e.raiz }, { QStringLiteral("psufixo"), un.sufixo },
                            { QStringLiteral("pdv"), un.dv } });
                    while (l.next())
                        linhas.append({ l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
                            l.value(3).toString() });
                    falha = textosCopiaPrd::FalhaProdutos;
                    // false means the unit was refused for a code starting with '9'; the company
                    // counts as imported when any of its units was taken.
                    if (importacao.importaUnidade(e.raiz, un.sufixo, un.dv, linhas))
                        algumaUnidade = true;
                    progresso.passo(++passo, un.sufixo);
                }
                t.confirma();
                if (algumaUnidade)
                    importadas << e.raiz;
            } catch (const VexErro& erro) {
                m_ui.msgErro(falha + QStringLiteral("\r") + erro.texto());
                // A company that failed is removed from the imported list.
                importadas.removeAll(e.raiz);
            }
        }
    }
    Encerra();

    // Success needs at least one chosen company and at least one imported company.
    m_sucesso = !Empresas.isEmpty() && !importadas.isEmpty();
    m_restauradas = importadas;
    if (m_sucesso) {
        m_ui.msgInformacao(importacao.desfecho());
    } else {
        if (naoEscolhida)
            m_ui.msgInformacao(textosCopiaPrd::NaoConsta);
        if (anoErrado)
            m_ui.msgInformacao(textosCopiaPrd::AnoInvalido);
        m_ui.msgInformacao(textosCopiaPrd::Nenhuma);
    }
    return m_sucesso;
}

// ------------------------------------------------------ previous-year lines

ImportacaoProdutosAnteriores::ImportacaoProdutosAnteriores(const QSqlDatabase& db, const QString& anoPesquisa)
    : m_db(db)
    , m_ano(anoPesquisa)
{
}

// The unit must be in the register with the same digit and must have an INFCADUL row; the INFCADUL
// check ignores the year.
bool ImportacaoProdutosAnteriores::unidadeExiste(
    const QString& empresa, const QString& sufixo, const QString& dv)
{
    const QVariantMap chave { { QStringLiteral("pempresa"), empresa }, { QStringLiteral("psufixo"), sufixo },
        { QStringLiteral("pdv"), dv } };
    return temLinha(m_db,
               QStringLiteral(
                   "Select 1 from T_CADUL where EMPRESA = :pempresa and UL = :psufixo and DVUL = :pdv"),
               chave)
        && temLinha(m_db,
            QStringLiteral(
                "Select 1 from INFCADUL  where EMPRESA = :pempresa    and SUFIXOUL = :psufixo    and "
                "DVUL = :pdv "),
            chave);
}

bool ImportacaoProdutosAnteriores::importaUnidade(
    const QString& empresa, const QString& sufixo, const QString& dv, const QList<Linha>& linhas)
{
    // Any code starting with '9' refuses the whole unit before anything is written; the suffix is
    // recorded once in m_recusadas.
    for (const Linha& l : linhas)
        if (l.codigo.startsWith(QLatin1Char('9'))) {
            if (!m_recusadas.contains(sufixo))
                m_recusadas << sufixo;
            return false;
        }
    for (const Linha& l : linhas) {
        Linha nova;
        // A DEPARA row replaces the code, description, unit and NCM together; otherwise a code
        // known to CADPROD is kept as read; otherwise the line is dropped.
        QSqlQuery d = executaComando(m_db,
            QStringLiteral(
                "select CODPROD_PARA, DESC_PARA, UNDMED_PARA, NCM_PARA from DEPARA where CODPROD_DE = "
                ":pcod"),
            { { QStringLiteral("pcod"), l.codigo } });
        if (d.next()) {
            nova = { d.value(0).toString(), d.value(1).toString(), d.value(2).toString(),
                d.value(3).toString() };
        } else if (temLinha(m_db, QStringLiteral("select 1 from CADPROD where CODPROD = :pcod"),
                       { { QStringLiteral("pcod"), l.codigo } })) {
            nova = l;
        } else {
            continue;
        }
        // The key joins year, company, suffix and code, as "2023"+"12345678"+"0001"+"123456789".
        // It drops repeats within this object across every unit handled, including two old codes
        // mapped to the same new one.
        const QString chave = m_ano + empresa + sufixo + nova.codigo;
        if (m_inseridas.contains(chave))
            continue;
        m_inseridas.insert(chave);
        // Null texts are bound as SQL NULL rather than as empty strings.
        const QVariantMap valores { { QStringLiteral("ANOPESQ"), m_ano },
            { QStringLiteral("EMPRESA"), empresa }, { QStringLiteral("SUFIXOUL"), sufixo },
            { QStringLiteral("DVUL"), dv }, { QStringLiteral("CODPROD"), nova.codigo },
            { QStringLiteral("NPRODUTO"), nova.descricao.isNull() ? QVariant() : QVariant(nova.descricao) },
            { QStringLiteral("UNIDMED"), nova.unidade.isNull() ? QVariant() : QVariant(nova.unidade) },
            { QStringLiteral("CODNCM"), nova.ncm.isNull() ? QVariant() : QVariant(nova.ncm) } };
        // A line already in the store for the year is left as it is.
        if (temLinha(m_db,
                QStringLiteral("select 1 from INFPRODUL where ANOPESQ = :ANOPESQ and EMPRESA = :EMPRESA and "
                               "SUFIXOUL = :SUFIXOUL and CODPROD = :CODPROD"),
                { { QStringLiteral("ANOPESQ"), m_ano }, { QStringLiteral("EMPRESA"), empresa },
                    { QStringLiteral("SUFIXOUL"), sufixo }, { QStringLiteral("CODPROD"), nova.codigo } }))
            continue;
        executaComando(m_db,
            QStringLiteral(
                "insert into INFPRODUL (ANOPESQ, EMPRESA, SUFIXOUL, DVUL, CODPROD, NPRODUTO, UNIDMED, "
                "CODNCM, IND_IMPORTADO) values (:ANOPESQ, :EMPRESA, :SUFIXOUL, :DVUL, :CODPROD, "
                ":NPRODUTO, :UNIDMED, :CODNCM, 0) "),
            valores);
    }
    // The unit counts as imported even when every line was dropped or already present.
    ++m_importadas;
    return true;
}

// With no refused unit the result is Sucesso whatever the count. Otherwise it is Nenhuma when
// nothing was taken, or else the partial message with one suffix, or with several joined by ", "
// as in "0002, 0005".
QString ImportacaoProdutosAnteriores::desfecho() const
{
    if (m_recusadas.isEmpty())
        return textosCopiaPrd::Sucesso;
    if (m_importadas == 0)
        return textosCopiaPrd::Nenhuma;
    if (m_recusadas.size() == 1)
        return textosCopiaPrd::ParcialUma.arg(m_recusadas.first());
    return textosCopiaPrd::ParcialVarias.arg(m_recusadas.join(QStringLiteral(", ")));
}

// ------------------------------------------------------------- commands

namespace
{

// The text-kind copier, told which surveys are installed.
TTextBackup copiaTexto(TdmForm& dm)
{
    return TTextBackup(AnoPesquisa, dm.dbPrd(), dm.pastaBanco(), dm.ui(), dm.integridade().empresaInstalada(),
        dm.integridade().produtoInstalado());
}

// The table-file kind: the staged companies offered to the dialog, the
// chosen ones restored.
bool restauraConjunto(TdmForm& dm, const QString& arquivo, const EscolhaEmpresas& escolhe)
{
    // The company tables come back only where that survey is installed and
    // the archive carries them.
    bool comEmpresa = false;
    // The archive is probed for its InfCadC.dat entry, and only an entry read as Ok turns the
    // company tables on.
    if (dm.integridade().empresaInstalada()) {
        QByteArray nada;
        comEmpresa = leEntradaCopia(arquivo, { PrefixoCopia + QStringLiteral("InfCadC.dat") }, nada)
            == LeituraCopia::Ok;
    }
    TRestore_VEXPrd restauracao(dm, dm.ui(), TRestore_VEXPrd::Uso::Restauracao, comEmpresa);
    // Prepara stages the archive's tables; the companies offered for choice come from the staged
    // BkpRstInfCadEmp.
    if (!restauracao.Prepara(arquivo))
        return false;
    QList<EmpresaCopiaTexto> empresas;
    try {
        QSqlQuery q
            = executaComando(dm.dbPrd(), QStringLiteral("Select EMPRESA, RAZAO from BkpRstInfCadEmp"));
        while (q.next())
            empresas.append({ q.value(0).toString(), q.value(1).toString() });
    } catch (const VexErro&) {
        dm.ui().msgErro(textosCopia::FalhaTabela.arg(textosCopiaPrd::DescCadastro));
        return false;
    }
    // The second argument is true for the table-file kind and false for the text kind; an empty
    // choice ends without restoring.
    restauracao.Empresas = escolhe(empresas, true);
    if (restauracao.Empresas.isEmpty())
        return false;
    return restauracao.Executa();
}

} // namespace

QString GravaCopiaSeguranca(TdmForm& dm, const QString& raiz)
{
    // Cancelling the folder choice returns an empty string without showing a message.
    QString pasta = dm.ui().escolhePasta(textosCopiaTexto::TituloPasta, QString());
    if (pasta.isEmpty())
        return {};
    try {
        TTextBackup copia = copiaTexto(dm);
        const QString arquivo = QDir(pasta).filePath(TTextBackup::NomeArquivo(AnoPesquisa, raiz));
        // Returns the absolute path of the written file, or an empty string when Backup fails.
        return copia.Backup(arquivo, { raiz }) ? QFileInfo(arquivo).absoluteFilePath() : QString();
    } catch (const VexErro& e) {
        dm.ui().msgErroCritico(e.texto());
        return {};
    }
}

bool RestauraCopiaSeguranca(TdmForm& dm, const QString& arquivo, const EscolhaEmpresas& escolhe)
{
    try {
        TTextBackup copia = copiaTexto(dm);
        QMap<QString, QString> cabecalho;
        if (!copia.LeCabecalho(arquivo, cabecalho))
            return false;
        // A UE header selects the table-file restore; any other header means a text backup, which
        // is checked for year and company list before the choice.
        if (cabecalho.value(QStringLiteral("modulo")).compare(QLatin1String("UE"), Qt::CaseInsensitive) == 0)
            return restauraConjunto(dm, arquivo, escolhe);
        if (!copia.VerificaAno(arquivo))
            return false;
        const QList<EmpresaCopiaTexto> empresas = copia.Empresas(arquivo);
        if (empresas.isEmpty())
            return false;
        const QStringList escolhidas = escolhe(empresas, false);
        if (escolhidas.isEmpty())
            return false;
        return copia.Restaura(arquivo, escolhidas, ModoCopiaTexto::Produto);
    } catch (const VexErro& e) {
        dm.ui().msgErroCritico(e.texto());
        return false;
    }
}

namespace
{

// The text kind of last year's backup: the company's INFPRODUL lines.
bool importaTexto(TdmForm& dm, const QString& arquivo, const QString& raiz)
{
    IInteracao& ui = dm.ui();
    QMap<QString, QString> cabecalho;
    // The returned status is not checked here, because ImportaProdutosAnoAnterior has already read
    // this header.
    leCabecalhoCopia(arquivo, cabecalho);
    const QString ano = cabecalho.value(QStringLiteral("ano"));
    if (ano != anoAnteriorVexPrd()) {
        ui.msgErroCritico(textosImport::AnoInvalido.arg(ano));
        return false;
    }
    TImport indice(AnoPesquisa, ui);
    bool consta = false;
    // The company must be listed in the archive's index.
    for (const EmpresaCopiaTexto& e : indice.Empresas(arquivo))
        consta = consta || e.raiz == raiz;
    if (!consta) {
        ui.msgInformacao(textosCopiaPrd::NenhumaEmpresa);
        return false;
    }
    QByteArray bytes;
    const QString nome = raiz + QStringLiteral("_INFPRODUL.txt");
    // For raiz "12345678" the entry is "12345678_INFPRODUL.txt"; a missing entry leaves the bytes
    // empty.
    if (leEntradaCopia(arquivo, { nome }, bytes) != LeituraCopia::Ok)
        bytes.clear();
    QList<ColunaTexto> colunas;
    // This column order fixes the indexes used below: 1 EMPRESA, 2 SUFIXOUL, 3 DVUL, 4 CODPROD, 5
    // NPRODUTO, 6 UNIDMED and 11 CODNCM; the QTDE columns and TOTPRODVEND are read as real,
    // IND_IMPORTADO as integer.
    for (const char* c : { "ANOPESQ", "EMPRESA", "SUFIXOUL", "DVUL", "CODPROD", "NPRODUTO", "UNIDMED",
             "UNIDMEDALT", "QTDEPROD", "QTDEVEND", "TOTPRODVEND", "CODNCM", "IND_IMPORTADO" }) {
        const QString n = QString::fromLatin1(c);
        colunas.append({ n,
            n.startsWith(QLatin1String("QTDE")) || n == QLatin1String("TOTPRODVEND") ? TipoValorTexto::Real
                : n == QLatin1String("IND_IMPORTADO")                                ? TipoValorTexto::Inteiro
                                                      : TipoValorTexto::Texto });
    }
    ImportacaoProdutosAnteriores importacao(dm.dbPrd(), AnoPesquisa);
    try {
        // Units in file order, each with its lines.
        QStringList ordem;
        QHash<QString, QList<ImportacaoProdutosAnteriores::Linha>> porUnidade;
        QHash<QString, QString> dvs;
        for (const QVariantList& l : leTabelaTexto(bytes, colunas, nome)) {
            if (l[1].toString() != raiz)
                continue;
            const QString sufixo = l[2].toString();
            // A unit's digit is taken from its first line in the file.
            if (!porUnidade.contains(sufixo)) {
                ordem << sufixo;
                dvs.insert(sufixo, l[3].toString());
            }
            porUnidade[sufixo].append(
                { l[4].toString(), l[5].toString(), l[6].toString(), l[11].toString() });
        }
        ProgressoEscopo progresso(ui, textosCopiaPrd::ImportandoAnterior, int(ordem.size()));
        int passo = 0;
        // All units go in one transaction, unlike the table-file import, which uses one per
        // company.
        Transacao t(dm.dbPrd());
        for (const QString& sufixo : ordem) {
            // Units missing from the register are skipped but still advance the progress.
            if (importacao.unidadeExiste(raiz, sufixo, dvs.value(sufixo)))
                importacao.importaUnidade(raiz, sufixo, dvs.value(sufixo), porUnidade.value(sufixo));
            progresso.passo(++passo, sufixo);
        }
        t.confirma();
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
        ui.msgInformacao(textosCopiaPrd::Nenhuma);
        return false;
    }
    ui.msgInformacao(importacao.desfecho());
    // True only when the import counts at least one imported unit.
    return importacao.unidadesImportadas() > 0;
}

} // namespace

bool ImportaProdutosAnoAnterior(TdmForm& dm, const QString& raiz)
{
    IInteracao& ui = dm.ui();
    // The name prefix, "BkpVexPrd22" for the year "2022"; the filter offers files that start with
    // it.
    const QString padrao = QStringLiteral("BkpVexPrd") + yy(anoAnteriorVexPrd());
    ui.msgInformacao(textosCopiaPrd::Aviso.arg(
        textosCopiaPrd::NomePesquisa, anoAnteriorVexPrd(), padrao + QStringLiteral("_*.dat")));
    const QString arquivo = ui.escolheArquivo(textosCopiaTexto::TituloArquivo,
        padrao + QStringLiteral("*.dat|") + padrao + QStringLiteral("*.dat"), QString());
    if (arquivo.isEmpty())
        return false;
    QMap<QString, QString> cabecalho;
    // A missing or unreadable file ends with a critical message.
    switch (leCabecalhoCopia(arquivo, cabecalho)) {
    case LeituraCopia::SemArquivo:
        ui.msgErroCritico(textosImport::NaoEncontrado);
        return false;
    case LeituraCopia::Ilegivel:
        ui.msgErroCritico(textosImport::VersaoAntiga);
        return false;
    case LeituraCopia::Ok:
        break;
    }
    if (cabecalho.value(QStringLiteral("modulo")).compare(QLatin1String("UE"), Qt::CaseInsensitive) != 0)
        return importaTexto(dm, arquivo, raiz);
    TRestore_VEXPrd importacao(dm, ui, TRestore_VEXPrd::Uso::ImportacaoAnoAnterior);
    if (!importacao.Prepara(arquivo))
        return false;
    // Only the current company is imported from the archive.
    importacao.Empresas = QStringList { raiz };
    return importacao.Importa();
}

bool ComandosHabilitadosAposRestauracao(TdmForm& dm, bool sucesso)
{
    // After a failed restore the commands stay enabled only while InfCadEmp holds any row; a
    // failing query disables them.
    if (sucesso)
        return true;
    try {
        return temLinha(
            dm.dbPrd(), QStringLiteral("Select   empresa, sede, dvcnpj, razao From InfCadEmp"), {});
    } catch (const VexErro&) {
        return false;
    }
}

} // namespace vex::prd

/*
 * Holds the connection and datasets of the company survey. The constructor names every dataset,
 * and configuraDatasets gives each one the "dbVexCom" connection, its SQL and its read-only flag.
 * It also sets up the memory-table fields and signal handlers: formats applied before opening,
 * defaults for new rows, and text handlers on qryUL that copy edits into qryCadUl. cria then runs
 * the creation steps in order and records the first step that fails. The destructor releases the
 * group, closes every dataset and only then closes the connection.
 */
#include "core/company/TdmForm.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/LFormata.h"
#include "core/common/valida/TabelaUF.h"
#include "core/install/Esquema.h"

#include <QDir>

namespace vex
{
namespace
{

const QString kConexao = QStringLiteral("dbVexCom");

// The import's memory tables hold the fields of the local-unit register.
void declaraCamposCadUL(TabelaMemoria& t)
{
    // Every field of T_CADUL's schema becomes a text field of the same width, whatever its schema
    // type.
    const esquema::DefinicaoTabela* def = esquema::procuraTabela(u"T_CADUL");
    for (const esquema::Campo& c : def->campos)
        t.adicionaCampo(QString::fromLatin1(c.nome), TipoCampo::Texto, c.largura);
}

bool emFaixa(int n, int de, int ate)
{
    // Both ends are inclusive: emFaixa(20, 9, 20) and emFaixa(9, 9, 20) are both true.
    return n >= de && n <= ate;
}

} // namespace

TdmForm::TdmForm(IPrincipal& principal, IInteracao& ui, QObject* parent)
    : QObject(parent)
    , qryCad(QStringLiteral("qryCad"))
    , qryEmp(QStringLiteral("qryEmp"))
    , qryReg(QStringLiteral("qryReg"))
    , qryUL(QStringLiteral("qryUL"))
    , qryCadUl(QStringLiteral("qryCadUl"))
    , qryJust(QStringLiteral("qryJust"))
    , qryJustUl(QStringLiteral("qryJustUl"))
    , qryRelacaoULCnae(QStringLiteral("qryRelacaoULCnae"))
    , qryDelJust(QStringLiteral("qryDelJust"))
    , qryDelJustUL(QStringLiteral("qryDelJustUL"))
    , QryGravaJust(QStringLiteral("QryGravaJust"))
    , qryGravaJustUl(QStringLiteral("qryGravaJustUl"))
    , QryInsereJust(QStringLiteral("QryInsereJust"))
    , qryTeste(QStringLiteral("qryTeste"))
    , qryTCadUl(QStringLiteral("qryTCadUl"))
    , qryTCadUlPorUl(QStringLiteral("qryTCadUlPorUl"))
    , qryAux001(QStringLiteral("qryAux001"))
    , QryResumoUl(QStringLiteral("QryResumoUl"))
    , qryTemp(QStringLiteral("qryTemp"))
    , QryBkpRst(QStringLiteral("QryBkpRst"))
    , QryBkpRstAux(QStringLiteral("QryBkpRstAux"))
    , qryMunic(QStringLiteral("qryMunic"))
    , qryMuni(QStringLiteral("qryMuni"))
    , qryDistEmp(QStringLiteral("qryDistEmp"))
    , qrydistUC(QStringLiteral("qrydistUC"))
    , qryDistUL(QStringLiteral("qryDistUL"))
    , qryADist(QStringLiteral("qryADist"))
    , qryCnae(QStringLiteral("qryCnae"))
    , qryLograd(QStringLiteral("qryLograd"))
    , qryLogradDF(QStringLiteral("qryLogradDF"))
    , qryBairroNor(QStringLiteral("qryBairroNor"))
    , qryCadPrint(QStringLiteral("qryCadPrint"))
    , qryEmpPrint(QStringLiteral("qryEmpPrint"))
    , qryRegPrint(QStringLiteral("qryRegPrint"))
    , qryJustPrint(QStringLiteral("qryJustPrint"))
    , memCadUL(QStringLiteral("memCadUL"))
    , memCadULClone(QStringLiteral("memCadULClone"))
    , m_principal(principal)
    , m_ui(ui)
{
    configuraDatasets();
}

TdmForm::~TdmForm()
{
    // The group holds qryReg and qryUL, so it is released before those datasets are closed.
    m_grupo.reset();
    for (Dataset* ds : todosDatasets())
        ds->fecha();
    // The connection is closed only after every dataset that uses it.
    fechaConexao(kConexao);
}

QList<Dataset*> TdmForm::todosDatasets()
{
    // memCadUL and memCadULClone are not in this list, so they get no connection and are not
    // closed by the destructor or by cria.
    return { &qryCad, &qryEmp, &qryReg, &qryUL, &qryCadUl, &qryJust, &qryJustUl, &qryRelacaoULCnae,
        &qryDelJust, &qryDelJustUL, &QryGravaJust, &qryGravaJustUl, &QryInsereJust, &qryTeste, &qryTCadUl,
        &qryTCadUlPorUl, &qryAux001, &QryResumoUl, &qryTemp, &QryBkpRst, &QryBkpRstAux, &qryMunic, &qryMuni,
        &qryDistEmp, &qrydistUC, &qryDistUL, &qryADist, &qryCnae, &qryLograd, &qryLogradDF, &qryBairroNor,
        &qryCadPrint, &qryEmpPrint, &qryRegPrint, &qryJustPrint };
}

void TdmForm::configuraDatasets()
{
    for (Dataset* ds : todosDatasets())
        ds->defineConexao(kConexao);

    // The :pemp parameters of these statements are not bound here.
    qryCad.defineSql(QStringLiteral("select * from INFCADC where empresa = :pemp"));
    qryEmp.defineSql(QStringLiteral("select * from INFEMPC where empresa = :pemp"));
    qryReg.defineSql(QStringLiteral("select * from INFREGC where empresa = :pemp"));
    qryUL.defineSql(QStringLiteral("select * from INFUL where empresa = :pemp"));
    // Lists only the rows with TIPOUL other than '2' and ULUNICA '0', ordered by UL. The
    // description comes from the cnae table matched on the first four digits of the unit's CNAE,
    // and the left join keeps units with no match.
    qryCadUl.defineSql(
        QStringLiteral(
            "select u.EMPRESA, u.UL, u.DVUL, u.ULNOVA, u.TIPOUL, u.UFUL, u.CNAE, u.ULUNICA, u.ULNOVANOVA, ")
        + ExpressaoSiglaUF(QStringLiteral("u.UFUL")) + QStringLiteral(" as SGLUF, c.DSCCNAE ")
        + QStringLiteral("from t_cadul u left join cnae c on (substring(u.cnae,1,4) = c.cnae) "
                         "where u.empresa = :pemp and u.tipoul<>'2' and u.ULUNICA ='0' order by u.UL"));
    // Because the select joins cnae, the table to update is named explicitly as t_cadul.
    qryCadUl.defineTabelaAtualizacao(QStringLiteral("t_cadul"));
    qryJust.defineSql(QStringLiteral("select * from INFJUST where empresa = :pempresa"));
    // The justification statements use :pempresa instead of :pemp, so whoever opens them must bind
    // those names.
    qryJustUl.defineSql(QStringLiteral("select * from INFJUSTUL where empresa = :pempresa and ulalt = :pul"));

    qryDelJust.defineSql(
        QStringLiteral("delete from InfJust where anopesq=:pano and empresa=:pempresa and coderro=:perro"));
    qryDelJustUL.defineSql(QStringLiteral("delete from InfJustul where anopesq=:pano and empresa=:pempresa "
                                          "and ulalt = :pul and coderro=:perro"));
    QryGravaJust.defineSql(
        QStringLiteral("Update InfJust set Justerro =:pjust Where empresa =:Pempresa And Coderro = :perro"));
    qryGravaJustUl.defineSql(QStringLiteral("Update InfJustUl set Justerro =:pjust Where empresa =:Pempresa "
                                            "And ulalt = :pul And Coderro = :perro"));
    QryInsereJust.defineSql(QStringLiteral("Select * from InfJust Where Empresa = :xEmpresa"));
    qryTeste.defineSql(QStringLiteral("SELECT * FROM INFJUSTUL WHERE EMPRESA=:PEMPRESA"));
    qryTCadUl.defineSql(
        QStringLiteral("select * from T_CadUl where empresa = :pemp and ul = :pul and dvul = :pdvul"));
    qryTCadUlPorUl.defineSql(QStringLiteral("SELECT * FROM T_CadUL WHERE EMPRESA = :pEmp AND UL = :pUL"));
    qryAux001.defineSql(QStringLiteral("Select empresa, sede, dvcnpj, razao From InfCadc"));
    QryResumoUl.defineSql(QStringLiteral("SELECT * FROM infregc r,inful u WHERE u.EMPRESA =:CNPJRAIZ and "
                                         "u.empresa = r.empresa order by u.empresa,u.ulALT"));

    // The same municipality statement serves two datasets, and the district statement below serves
    // four.
    const QString municipios
        = QStringLiteral("select uf,codmunic, dscmunic from municipios where uf= :puf order by dscmunic");
    qryMunic.defineSql(municipios);
    qryMuni.defineSql(municipios);
    const QString distritos = QStringLiteral(
        "select * from distritos where uf=:puf and codmunic=:pcodmunic Order By dscdistrito");
    for (Dataset* ds : { &qryDistEmp, &qrydistUC, &qryDistUL, &qryADist })
        ds->defineSql(distritos);
    qryCnae.defineSql(QStringLiteral("select * from Cnae order by Cnae"));
    qryLograd.defineSql(QStringLiteral("select desc_log from lograd order by desc_log"));
    qryLogradDF.defineSql(QStringLiteral("select desc_lograd from lograd_DF order by desc_lograd"));
    qryBairroNor.defineSql(QStringLiteral(
        "Select * From v_bairro Where coduf = :pcoduf and codmunic = :pcodmunic order by bairro"));
    // The reference look-ups are read-only.
    for (Dataset* ds : { &qryMunic, &qryMuni, &qryDistEmp, &qrydistUC, &qryDistUL, &qryADist, &qryCnae,
             &qryLograd, &qryLogradDF, &qryBairroNor })
        ds->defineSomenteLeitura(true);

    // These print copies start with the same statements as the questionnaire datasets.
    qryCadPrint.defineSql(QStringLiteral("select * from INFCADC where empresa = :pemp"));
    qryEmpPrint.defineSql(QStringLiteral("select * from INFEMPC where empresa = :pemp"));
    qryRegPrint.defineSql(QStringLiteral("select * from INFREGC where empresa = :pemp"));
    qryJustPrint.defineSql(QStringLiteral("select * from INFJUST where empresa = :pemp"));

    // Both memory tables get identical fields, so a row recorded in one fits the other.
    declaraCamposCadUL(memCadUL);
    declaraCamposCadUL(memCadULClone);

    // Money values are shown and typed as whole reais.
    for (Dataset* ds : { &qryEmp, &qryReg, &qryUL })
        connect(ds, &DatasetBase::antesAbrir, this, [this, ds] { aplicaFormatos(*ds); });

    // New register rows typed in by the respondent.
    connect(&qryCadUl, &DatasetBase::novoRegistro, this, [this] {
        // ULUNICA "0" matches the filter of qryCadUl's select, so a typed unit still appears in
        // the list when it is reopened.
        qryCadUl.campo(QStringLiteral("TIPOUL")).defineTexto(QStringLiteral("0"));
        qryCadUl.campo(QStringLiteral("ULUNICA")).defineTexto(QStringLiteral("0"));
        qryCadUl.campo(QStringLiteral("ULNOVA")).defineTexto(QStringLiteral("1"));
    });
    connect(&qryCadUl, &DatasetBase::aposAbrir, this, [this] {
        // The required flags are set again after every opening of qryCadUl.
        qryCadUl.campo(QStringLiteral("EMPRESA")).defineObrigatorio(true);
        qryCadUl.campo(QStringLiteral("UL")).defineObrigatorio(true);
    });
    connect(&qryRelacaoULCnae, &DatasetBase::novoRegistro, this, [this] {
        qryRelacaoULCnae.campo(QStringLiteral("TIPOUL")).defineTexto(QStringLiteral("0"));
        qryRelacaoULCnae.campo(QStringLiteral("ULUNICA")).defineTexto(QStringLiteral("0"));
        qryRelacaoULCnae.campo(QStringLiteral("ULNOVA")).defineTexto(QStringLiteral("1"));
    });
    // The handlers are attached on each opening of qryUL (see instalaTratadoresUL).
    instalaTratadoresUL();
}

void TdmForm::aplicaFormatos(Dataset& ds)
{
    for (Campo* c : ds.campos()) {
        // Only float fields whose name contains a V are formatted. The digits of the name give the
        // question number, e.g. "V0026" gives 26.
        if (c->tipo() != TipoCampo::Float || !c->nome().contains(QLatin1Char('V'), Qt::CaseInsensitive))
            continue;
        const int n = SoDigitos(c->nome()).toInt();
        auto define = [c](const char* exibicao, const char* edicao) {
            c->defineFormatoExibicao(QString::fromLatin1(exibicao));
            c->defineFormatoEdicao(QString::fromLatin1(edicao));
        };
        if (&ds == &qryEmp) {
            // For qryEmp the ranges overlap and the last matching define wins. V0005 keeps
            // "##,##0"/"####0". V0012 matches both 1–20 and 9–20, so it ends with "#,##0"/"0".
            if (emFaixa(n, 1, 20))
                define("##,##0", "####0");
            if (emFaixa(n, 9, 20))
                define("#,##0", "0");
            if (emFaixa(n, 26, 95) || n == 210 || emFaixa(n, 219, 220) || emFaixa(n, 229, 236))
                define("#,##0", "0");
        } else if (&ds == &qryReg) {
            // Chapter H: the unit and personnel counts as well as the salaries.
            if (emFaixa(n, 107, 187))
                define("#,##0", "0");
        } else if (&ds == &qryUL) {
            // Chapter K: personnel (194) and money (195 to 204).
            if (emFaixa(n, 194, 204))
                define("#,##0", "0");
        }
    }
}

// Compares the current rows only: qryUL's EMPRESA and ULALT against qryCadUl's EMPRESA and UL. A
// closed or empty qryCadUl counts as a mismatch.
void TdmForm::verificaLinhaUL(const QString& rotina)
{
    // The unit row being written must be the register row the screens show.
    const bool mesma = qryCadUl.ativo() && !qryCadUl.vazio()
        && qryUL.campo(QStringLiteral("EMPRESA")).texto() == qryCadUl.campo(QStringLiteral("EMPRESA")).texto()
        && qryUL.campo(QStringLiteral("ULALT")).texto() == qryCadUl.campo(QStringLiteral("UL")).texto();
    if (!mesma)
        throw ErroInterno(QStringLiteral("[TdmForm.%1] Erro interno").arg(rotina));
}

void TdmForm::instalaTratadoresUL()
{
    // Attached after each opening, on the fields qryUL has then.
    connect(&qryUL, &DatasetBase::aposAbrir, this, [this] {
        qryUL.campo(QStringLiteral("DSC_TIPO_UL"))
            .defineTratadorTexto([this](Campo& c, const QString& texto) {
                // Each handler checks the rows first. On a mismatch the ErroInterno is thrown and
                // neither dataset is changed.
                verificaLinhaUL(QStringLiteral("qryULDSC_TIPO_ULSetText"));
                qryCadUl.edita();
                qryCadUl.campo(QStringLiteral("TIPOUL"))
                    .defineTexto(texto == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
                c.defineTexto(texto);
            });
        qryUL.campo(QStringLiteral("SGLUFULALT")).defineTratadorTexto([this](Campo& c, const QString& texto) {
            verificaLinhaUL(QStringLiteral("qryULSGLUFULALTSetText"));
            // The state and CNAE are copied into the register only for a unit with ULNOVA "1". The
            // qryUL field takes the text either way.
            if (qryCadUl.campo(QStringLiteral("ULNOVA")).texto() == QLatin1String("1")) {
                qryCadUl.edita();
                qryCadUl.campo(QStringLiteral("UFUL")).defineTexto(CodigoUF(texto));
            }
            c.defineTexto(texto);
        });
        qryUL.campo(QStringLiteral("CNAE")).defineTratadorTexto([this](Campo& c, const QString& texto) {
            verificaLinhaUL(QStringLiteral("qryULCNAESetText"));
            if (qryCadUl.campo(QStringLiteral("ULNOVA")).texto() == QLatin1String("1")) {
                qryCadUl.edita();
                // The CNAE is left-padded to five digits, e.g. "1234" becomes "01234". A longer
                // text is not cut.
                qryCadUl.campo(QStringLiteral("CNAE")).defineTexto(texto.rightJustified(5, QLatin1Char('0')));
            }
            c.defineTexto(texto);
        });
    });
}

QString TdmForm::descricaoEtapa(Etapa e)
{
    switch (e) {
    case Etapa::Nenhuma:
        // Nenhuma has no description.
        return {};
    case Etapa::Conexao:
        return QStringLiteral("conexão ao banco de dados");
    case Etapa::ListaEmpresas:
        return QStringLiteral("leitura da lista de empresas");
    case Etapa::Registro:
        return QStringLiteral("registro do banco de dados padrão");
    case Etapa::Integridade:
        return QStringLiteral("verificação da instalação");
    case Etapa::GrupoDatasets:
        return QStringLiteral("criação do grupo de tabelas");
    }
    // Reached only with a value outside the enumerators.
    return {};
}

QSqlDatabase TdmForm::dbVexCom() const
{
    // false: the existing connection is only looked up, not opened.
    return QSqlDatabase::database(kConexao, false);
}

bool TdmForm::cria(const QString& pastaPrograma)
{
    // Everything is reset, so a retry that fails reports its own step and error. criado() needs
    // m_conectado and Nenhuma together.
    m_erro.clear();
    m_etapaFalha = Etapa::Nenhuma;
    m_conectado = false;
    // etapa is moved forward before each step, so a catch records the step that threw.
    Etapa etapa = Etapa::Conexao;
    try {
        // Whatever state the connection carries is discarded first.
        for (Dataset* ds : todosDatasets())
            ds->fecha();
        fechaConexao(kConexao);
        VerificaFechado(dbVexCom());
        // With pastaPrograma "P", the connection opens P/db/vex.db, and a missing P/db folder
        // fails with a VexErro.
        m_pastaBanco = QDir(pastaPrograma).filePath(QStringLiteral("db"));
        if (!QDir(m_pastaBanco).exists())
            throw VexErro(QStringLiteral("Pasta do banco de dados não encontrada: %1")
                              .arg(QDir::toNativeSeparators(m_pastaBanco)));
        abreConexao(QDir(m_pastaBanco).filePath(QStringLiteral("vex.db")), kConexao, true);
        // Set only once the connection is open. A later failure leaves it true, but m_etapaFalha
        // then keeps criado() false.
        m_conectado = true;

        etapa = Etapa::ListaEmpresas;
        qryAux001.fecha();
        qryAux001.abre();
        // Opening is enabled only when INFCADC has at least one row.
        emit abrirHabilitado(!qryAux001.vazio());

        etapa = Etapa::Registro;
        RegistraDatabase(dbVexCom());

        etapa = Etapa::Integridade;
        m_integridade.chkIntegrity();

        etapa = Etapa::GrupoDatasets;
        // A new group replaces the previous one on every successful run up to this step.
        m_grupo = std::make_unique<TDatasetGroup>();
        m_grupo->Adiciona(&qryReg);
        m_grupo->Adiciona(&qryUL);
        return true;
    } catch (const VexErro& e) {
        m_erro = e.texto();
    } catch (const std::exception& e) {
        m_erro = QString::fromLocal8Bit(e.what());
    }
    // Reached only from a catch. etapa is the step that was running.
    m_etapaFalha = etapa;
    return false;
}

} // namespace vex

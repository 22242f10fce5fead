/*
 * Builds the product-survey data module. The constructor names every dataset, and
 * configuraDatasets binds them all to the "dbPrd" connection and gives each its SQL, read-only
 * flag, calculated fields and signal handlers; cria opens the connection itself later, step by
 * step. Calculated fields derive unit price, production value, CNPJ text and the situation in
 * words from row fields, and antesAbrir handlers set display and edit formats at each open. qryUls
 * and qryUls2 call ChkUlUnica after an inserted row is posted or a row is deleted. The destructor
 * closes every dataset before dropping the connection.
 */
#include "core/product/TdmForm.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/text/Formata.h"
#include "core/common/text/LFormata.h"
#include "core/install/Esquema.h"

#include <QDir>

namespace vex::prd
{
namespace
{

using namespace Qt::StringLiterals;

// Connection name shared by every dataset (configuraDatasets), dbPrd(), cria and the destructor.
const QString kConexao = u"dbPrd"_s;

// The import's memory tables hold the fields of the local-unit register.
void declaraCamposCadUL(TabelaMemoria& t)
{
    // Field names and widths come from the installed schema's T_CADUL definition; each becomes a
    // text field of that width, whatever its type in the table.
    const esquema::DefinicaoTabela* def = esquema::procuraTabela(u"T_CADUL");
    for (const esquema::Campo& c : def->campos)
        t.adicionaCampo(QString::fromLatin1(c.nome), TipoCampo::Texto, c.largura);
}

// Inclusive at both ends: emFaixa(20, 9, 20) is true.
bool emFaixa(int n, int de, int ate)
{
    return n >= de && n <= ate;
}

// Unit price and value of production of a product line, formatted with the
// given picture (whole reais on the screen, two decimals for the rules).
void adicionaCalculosLinha(Dataset& ds, const QString& picture)
{
    // IND_IMPORTADO 1 reads "Sim"; any other value reads "Não".
    ds.adicionaCalculado(u"DSC_IMPORTADO"_s, TipoCampo::Texto, 3, [](const DatasetBase& d) {
        return QVariant(d.campo(u"IND_IMPORTADO"_s).comoInteiro() == 1 ? u"Sim"_s : u"Não"_s);
    });
    ds.adicionaCalculado(u"unitario"_s, TipoCampo::Texto, 255, [picture](const DatasetBase& d) {
        const double qv = d.campo(u"QTDEVEND"_s).comoFloat();
        const double v = d.campo(u"TOTPRODVEND"_s).comoFloat();
        // A quantity or value not above zero gives an empty result, which also keeps the division
        // below from dividing by zero.
        if (!(qv > 0 && v > 0))
            return QVariant();
        // Example: TOTPRODVEND 1000 over QTDEVEND 4 gives 250, shown as "R$ 250" with the screen
        // picture, followed by " por " and UNIDMEDALT when that field is not null.
        QString texto = FormatFloat(picture, v / qv);
        const Campo& ua = d.campo(u"UNIDMEDALT"_s);
        if (!ua.nulo())
            texto += u" por "_s + ua.texto();
        return QVariant(texto);
    });
    ds.adicionaCalculado(u"VALPRODUCAO"_s, TipoCampo::Texto, 255, [picture](const DatasetBase& d) {
        const double qv = d.campo(u"QTDEVEND"_s).comoFloat();
        const double v = d.campo(u"TOTPRODVEND"_s).comoFloat();
        const double qp = d.campo(u"QTDEPROD"_s).comoFloat();
        if (!(qv > 0 && v > 0 && qp > 0))
            return QVariant();
        // Unit price times produced quantity: with QTDEPROD 10, 1000 / 4 * 10 = 2500.
        return QVariant(FormatFloat(picture, v / qv * qp));
    });
}

// The NCM of a "9" code (a product not in the list) is typed as dddd.dd.dd.
void instalaMascaraNcm(Dataset& ds)
{
    // Re-evaluated after each scroll because the mask depends on the current row's CODPROD; the
    // connection's context is ds itself, so the handler goes away with the dataset it captures.
    QObject::connect(&ds, &DatasetBase::aposRolar, &ds, [&ds] {
        // A dataset without a CODNCM field is left unchanged.
        Campo* ncm = ds.procuraCampo(u"CODNCM"_s);
        if (!ncm)
            return;
        // On an empty dataset, or a code not starting with 9, the mask is cleared and the NCM is
        // typed freely.
        const bool novo = !ds.vazio() && ds.campo(u"CODPROD"_s).texto().startsWith(u'9');
        ncm->defineMascaraEdicao(novo ? u"9999\\.99\\.99;0;_"_s : QString());
    });
}

} // namespace

// Each dataset gets its member name as object name; SalvaEstado and RestauraEstado key their
// snapshot by that name, so the names must stay distinct.
TdmForm::TdmForm(IPrincipal& principal, IInteracao& ui, QObject* parent)
    : QObject(parent)
    , qryCadEmp(u"qryCadEmp"_s)
    , qryCadUl(u"qryCadUl"_s)
    , qryEcoUl(u"qryEcoUl"_s)
    , qryProdUl(u"qryProdUl"_s)
    , qryProdUl2(u"qryProdUl2"_s)
    , qryProdUlCons(u"qryProdUlCons"_s)
    , qryProdUl2Critica(u"qryProdUl2Critica"_s)
    , qryJustUl(u"qryJustUl"_s)
    , qryJustUlPrd(u"qryJustUlPrd"_s)
    , qryInfJustULPRD(u"qryInfJustULPRD"_s)
    , qryUls(u"qryUls"_s)
    , qryUls2(u"qryUls2"_s)
    , qryTCadUl(u"qryTCadUl"_s)
    , qryTCadUlPorUl(u"qryTCadUlPorUl"_s)
    , qryMunic(u"qryMunic"_s)
    , qryCnae(u"qryCnae"_s)
    , qryCnaeKORV(u"qryCnaeKORV"_s)
    , qryCadProd(u"qryCadProd"_s)
    , qryCadProdCritica(u"qryCadProdCritica"_s)
    , qryPrecoMedioProduto(u"qryPrecoMedioProduto"_s)
    , qryUNMedidas(u"qryUNMedidas"_s)
    , qryDeParaInfProdUL(u"qryDeParaInfProdUL"_s)
    , qryInfCadC_pesq(u"qryInfCadC_pesq"_s)
    , qryEmp(u"qryEmp"_s)
    , qryInfEmpC(u"qryInfEmpC"_s)
    , qryUL(u"qryUL"_s)
    , qryInfUL(u"qryInfUL"_s)
    , qryRecibo(u"qryRecibo"_s)
    , qryAux001(u"qryAux001"_s)
    , qryAux002(u"qryAux002"_s)
    , qryConsCadUL(u"qryConsCadUL"_s)
    , qryInsereCadEmp(u"qryInsereCadEmp"_s)
    , qryInsereCadUL(u"qryInsereCadUL"_s)
    , qryInsereEcoUL(u"qryInsereEcoUL"_s)
    , qryInsereProdUL(u"qryInsereProdUL"_s)
    , QryGravaJust(u"QryGravaJust"_s)
    , qryDelJust(u"qryDelJust"_s)
    , QryInsereJust(u"QryInsereJust"_s)
    , qryGravaJustPrd(u"qryGravaJustPrd"_s)
    , qryDelJustPrd(u"qryDelJustPrd"_s)
    , qryInsereJustPrd(u"qryInsereJustPrd"_s)
    , QryResumoUl(u"QryResumoUl"_s)
    , qryTemp(u"qryTemp"_s)
    , QryBkpRst(u"QryBkpRst"_s)
    , QryBkpRstAux(u"QryBkpRstAux"_s)
    , memCadUL(u"memCadUL"_s)
    , memCadULClone(u"memCadULClone"_s)
    , m_principal(principal)
    , m_ui(ui)
{
    // All statements and handlers are set here, before any connection exists.
    configuraDatasets();
}

// Datasets are closed before the connection they use is dropped.
TdmForm::~TdmForm()
{
    for (Dataset* ds : todosDatasets())
        ds->fecha();
    fechaConexao(kConexao);
}

// Every Dataset member, the two memory tables excepted. A dataset added to the class must also be
// added here, or it gets no connection and is not closed by cria and the destructor.
QList<Dataset*> TdmForm::todosDatasets()
{
    return { &qryCadEmp, &qryCadUl, &qryEcoUl, &qryProdUl, &qryProdUl2, &qryProdUlCons, &qryProdUl2Critica,
        &qryJustUl, &qryJustUlPrd, &qryInfJustULPRD, &qryUls, &qryUls2, &qryTCadUl, &qryTCadUlPorUl,
        &qryMunic, &qryCnae, &qryCnaeKORV, &qryCadProd, &qryCadProdCritica, &qryPrecoMedioProduto,
        &qryUNMedidas, &qryDeParaInfProdUL, &qryInfCadC_pesq, &qryEmp, &qryInfEmpC, &qryUL, &qryInfUL,
        &qryRecibo, &qryAux001, &qryAux002, &qryConsCadUL, &qryInsereCadEmp, &qryInsereCadUL, &qryInsereEcoUL,
        &qryInsereProdUL, &QryGravaJust, &qryDelJust, &QryInsereJust, &qryGravaJustPrd, &qryDelJustPrd,
        &qryInsereJustPrd, &QryResumoUl, &qryTemp, &QryBkpRst, &QryBkpRstAux };
}

void TdmForm::configuraDatasets()
{
    // Only the connection name is set here; nothing connects until cria.
    for (Dataset* ds : todosDatasets())
        ds->defineConexao(kConexao);

    // Questionnaire rows, edited by the screens.
    qryCadEmp.defineSql(u"select * from INFCADEMP where empresa = :pemp"_s);
    qryCadUl.defineSql(u"select * from INFCADUL where empresa = :pemp"_s);
    qryEcoUl.defineSql(u"select * from INFECOUL where empresa = :pemp and sufixoul = :psuf"_s);
    qryProdUl.defineSql(u"select * from INFPRODUL where empresa = :pemp"_s);
    qryProdUl2.defineSql(u"select * from INFPRODUL where empresa = :pemp and sufixoul = :psuf"_s);
    // Same statement as qryProdUl2: a second dataset over one unit's product lines.
    qryProdUlCons.defineSql(qryProdUl2.sql());
    // A unit's lines other than the given product.
    qryProdUl2Critica.defineSql(
        u"select * from INFPRODUL where empresa = :pemp and sufixoul = :psuf and codprod <> :codprod"_s);
    qryJustUl.defineSql(u"select * from INFJUSTULS where empresa = :pempresa"_s);
    qryJustUlPrd.defineSql(u"select * from INFJUSTULPRD where (empresa = :pemp) and (sufixoul = :psuf)"_s);
    qryInfJustULPRD.defineSql(u"select * from INFJUSTULPRD where empresa = :pempresa"_s);
    qryInfJustULPRD.defineSomenteLeitura(true);
    qryUls.defineSql(
        u"Select * from t_cadul Where Empresa = :xEmpresa and tipoul = '1' order by empresa, ul"_s);
    qryUls2.defineSql(u"Select * from t_cadul Where Empresa = :xEmpresa and ul = :xul and tipoul = '1'"_s);
    qryTCadUl.defineSql(u"select * from T_CadUl where empresa = :pemp and ul = :pul and dvul = :pdvul"_s);
    qryTCadUl.defineSomenteLeitura(true);
    qryTCadUlPorUl.defineSql(u"SELECT * FROM T_CadUL WHERE EMPRESA = :pEmp AND UL = :pUL"_s);

    // Reference look-ups.
    qryMunic.defineSql(u"select uf,codmunic,dscmunic from municipios where uf= :puf order by dscmunic"_s);
    qryCnae.defineSql(u"select * from Cnae order by Cnae"_s);
    qryCnaeKORV.defineSql(u"select * from cadCnae where cnae = :pcnae and dvcnae = :pdvcnae"_s);
    qryCadProd.defineSql(u"select * from cadProd"_s);
    qryCadProdCritica.defineSql(u"SELECT * FROM CADPROD WHERE CODPROD = :CODPROD"_s);
    qryPrecoMedioProduto.defineSql(
        u"select CODPROD, VALPRECOMEDIO from INFPRECOMEDIO where CODPROD= :CODPROD"_s);
    qryUNMedidas.defineSql(u"SELECT * FROM UNMedidas WHERE unidmed=:punidmed ORDER BY unidmed"_s);
    qryDeParaInfProdUL.defineSql(u"SELECT * FROM DEPARA"_s);

    // The company questionnaire, shown and compared, never written here.
    qryInfCadC_pesq.defineSql(u"select * from INFCADC where empresa = :pemp"_s);
    qryEmp.defineSql(u"select * from INFEMPC where empresa = :pemp"_s);
    qryInfEmpC.defineSql(u"SELECT * FROM INFEMPC WHERE EMPRESA = :pemp AND ANOPESQ = :pano"_s);
    qryUL.defineSql(u"select * from INFUL where empresa = :pemp"_s);
    qryInfUL.defineSql(
        u"SELECT * FROM INFUL WHERE EMPRESA = :pemp AND ANOPESQ = :pano AND ULALT = :pulalt"_s);

    qryRecibo.defineSql(u"SELECT * FROM infcadul u, infcademp e WHERE u.EMPRESA =:CNPJRAIZ and (u.empresa = "
                        u"e.empresa ) order by u.empresa,u.sufixoul"_s);
    qryAux001.defineSql(u"Select empresa, sede, dvcnpj, razao From InfCadEmp"_s);
    qryAux002.defineSql(u"select anopesq,empresa,sufixoul,dvul from infcadul b where b.empresa = :pempresa "
                        u"order by b.sufixoul"_s);
    qryConsCadUL.defineSql(u"select * from INFCADUL where empresa = :empresa and SUFIXOUL= :SUFIXOUL"_s);
    // Look-ups, the company questionnaire's per-year rows and the print sources are never edited
    // through these datasets.
    for (Dataset* ds : { &qryTCadUl, &qryMunic, &qryCnae, &qryCnaeKORV, &qryCadProd, &qryCadProdCritica,
             &qryPrecoMedioProduto, &qryUNMedidas, &qryDeParaInfProdUL, &qryInfEmpC, &qryInfUL, &qryRecibo,
             &qryAux001, &qryAux002 })
        ds->defineSomenteLeitura(true);

    // Justification statements.
    QryGravaJust.defineSql(u"Update InfJustUls set Justerro =:pjust Where empresa =:Pempresa and sufixoul = "
                           u":psuf and Coderro = :perro"_s);
    qryDelJust.defineSql(u"delete from InfJustUls where anopesq=:pano and empresa=:pempresa and sufixoul = "
                         u":psuf and coderro=:perro"_s);
    QryInsereJust.defineSql(u"Select * from InfJustUls Where Empresa = :xEmpresa and sufixoul = :psuf"_s);
    qryGravaJustPrd.defineSql(u"Update InfJustUlPrd set Justerro =:pjust Where empresa =:pempresa and "
                              u"sufixoul = :psuf and codprod = :pcodprod and coderro = :perro"_s);
    qryDelJustPrd.defineSql(
        u"delete from InfJustUlPrd where anopesq=:pano and empresa=:pempresa and sufixoul "
        u"= :psuf and codprod = :pcodprod and coderro=:perro"_s);
    qryInsereJustPrd.defineSql(
        u"Select * from InfJustUlPrd Where Empresa = :xEmpresa and sufixoul = :psuf and "
        u"codprod = :pcodprod"_s);

    // Both memory tables get the same T_CADUL layout.
    declaraCamposCadUL(memCadUL);
    declaraCamposCadUL(memCadULClone);

    // Units with IND_IMPORTADO 1 read "IMPORTADO"; the others get null, an empty cell.
    qryCadUl.adicionaCalculado(u"DSC_IMPORTADO"_s, TipoCampo::Texto, 10, [](const DatasetBase& d) {
        return d.campo(u"IND_IMPORTADO"_s).comoInteiro() == 1 ? QVariant(u"IMPORTADO"_s) : QVariant();
    });
    configuraLinhasProduto();

    // The receipt's unit CNPJs and the situation in words.
    qryRecibo.adicionaCalculado(u"cnpj"_s, TipoCampo::Texto, 18, [](const DatasetBase& d) {
        // Example: EMPRESA 12345678, SUFIXOUL 0001 and DVUL 95 give "12345678/0001-95", 16
        // characters within the width 18.
        return QVariant(d.campo(u"EMPRESA"_s).texto() + u'/' + d.campo(u"SUFIXOUL"_s).texto() + u'-'
            + d.campo(u"DVUL"_s).texto());
    });
    qryRecibo.adicionaCalculado(u"cnpjalt"_s, TipoCampo::Texto, 18, [](const DatasetBase& d) {
        return QVariant(d.campo(u"EMPRESAALT"_s).texto() + u'/' + d.campo(u"SUFIXOULALT"_s).texto() + u'-'
            + d.campo(u"DVULALT"_s).texto());
    });
    qryRecibo.adicionaCalculado(u"nsitcad"_s, TipoCampo::Texto, 40, [](const DatasetBase& d) {
        static const QStringList situacoes { u"Em Operação"_s, u"Em Implantação/Pré-Operação"_s,
            u"Paralisada com Informação"_s, u"Extinta com informação"_s,
            u"Paralisada ou Extinta sem informação"_s, u"Unidade Local não Produtiva Industrial "_s };
        // SITCADUL "3" reads "Paralisada com Informação"; text that is not a number, or a number
        // outside 1 to 6, gives null.
        const QString sit = d.campo(u"SITCADUL"_s).texto().trimmed();
        bool ok = false;
        const int n = sit.toInt(&ok);
        return ok && n >= 1 && n <= situacoes.size() ? QVariant(situacoes.at(n - 1)) : QVariant();
    });

    // Company-survey values are shown as whole reais.
    for (Dataset* ds : { &qryEmp, &qryUL })
        connect(ds, &DatasetBase::antesAbrir, this, [this, ds] { aplicaFormatos(*ds); });

    // Productive units added to the register from this program.
    for (Dataset* ds : { &qryUls, &qryUls2 }) {
        // A unit added here is marked new and of type 1, the only type qryUls and qryUls2 select.
        connect(ds, &DatasetBase::novoRegistro, this, [ds] {
            ds->campo(u"ULNOVA"_s).defineTexto(u"1"_s);
            ds->campo(u"TIPOUL"_s).defineTexto(u"1"_s);
        });
        // The state is read before the post because afterwards the dataset is no longer inserting;
        // m_inserindoUl carries it to aposPostar.
        connect(ds, &DatasetBase::antesPostar, this,
            [this, ds] { m_inserindoUl = ds->estado() == EstadoDataset::Insercao; });
        connect(ds, &DatasetBase::aposPostar, this, [this, ds] {
            // Only an insertion changes the unit count, so an edited unit is not rechecked; the
            // flag is reset either way.
            if (m_inserindoUl)
                ChkUlUnica(*ds);
            m_inserindoUl = false;
        });
        // A deletion always recomputes the mark.
        connect(ds, &DatasetBase::aposExcluir, this, [this, ds] { ChkUlUnica(*ds); });
    }
}

void TdmForm::configuraLinhasProduto()
{
    // Screen lines show whole reais; the check's lines show two decimals.
    adicionaCalculosLinha(qryProdUl2, u"\"R$ \"##,###,##0"_s);
    adicionaCalculosLinha(qryProdUl2Critica, u"\"R$ \"##,###,##0.00"_s);
    // qryProdUlCons gets the NCM mask but none of the calculated fields.
    for (Dataset* ds : { &qryProdUl2, &qryProdUlCons, &qryProdUl2Critica })
        instalaMascaraNcm(*ds);

    for (Dataset* ds : { &qryProdUl2, &qryProdUlCons }) {
        connect(ds, &DatasetBase::antesAbrir, this, [this, ds] {
            for (const char* nome : { "QTDEPROD", "QTDEVEND", "TOTPRODVEND" }) {
                Campo& c = ds->campo(QString::fromLatin1(nome));
                // TOTPRODVEND shows as "#,##0" and the quantities as "#,##"; all three are edited
                // as a plain integer "0".
                c.defineFormatoExibicao(qstrcmp(nome, "TOTPRODVEND") == 0 ? u"#,##0"_s : u"#,##"_s);
                c.defineFormatoEdicao(u"0"_s);
                // The maximum applies only to qryProdUl2, and only after cria set m_comMaximos; an
                // open before that sets no maximum.
                if (ds == &qryProdUl2 && m_comMaximos)
                    c.defineValorMaximo(kValorMaximoLinha);
            }
        });
    }
    for (Dataset* ds : { &qryProdUl, &qryEcoUl }) {
        connect(ds, &DatasetBase::antesAbrir, this, [ds] {
            for (Campo* c : ds->campos()) {
                // Only stored float fields get formats; calculated ones are skipped.
                if (c->tipo() != TipoCampo::Float || c->calculado())
                    continue;
                c->defineFormatoExibicao(u"#,##0"_s);
                c->defineFormatoEdicao(u"0"_s);
            }
        });
    }
}

void TdmForm::aplicaFormatos(Dataset& ds)
{
    for (Campo* c : ds.campos()) {
        // Only float fields whose name contains a V, in either case, are handled; the number
        // SoDigitos gives for the name selects the format.
        if (c->tipo() != TipoCampo::Float || !c->nome().contains(QLatin1Char('V'), Qt::CaseInsensitive))
            continue;
        const int n = SoDigitos(c->nome()).toInt();
        auto define = [c](const QString& exibicao, const QString& edicao) {
            c->defineFormatoExibicao(exibicao);
            c->defineFormatoEdicao(edicao);
        };
        // With n 5 the field gets "##,##0"/"####0". With n 12 both tests match, and the second,
        // applied last, leaves "#,##0"/"0". With n 100 neither matches and the field keeps its
        // formats.
        if (&ds == &qryEmp) {
            if (emFaixa(n, 1, 20))
                define(u"##,##0"_s, u"####0"_s);
            if (emFaixa(n, 9, 20) || emFaixa(n, 26, 95) || n == 210 || emFaixa(n, 229, 236))
                define(u"#,##0"_s, u"0"_s);
        } else if (emFaixa(n, 195, 204)) {
            // For qryUL, only n 195 to 204 are formatted.
            define(u"#,##0"_s, u"0"_s);
        }
    }
}

QString TdmForm::descricaoEtapa(Etapa e)
{
    switch (e) {
    case Etapa::Nenhuma:
        return {};
    case Etapa::Conexao:
        return u"conexão ao banco de dados"_s;
    case Etapa::ListaEmpresas:
        return u"leitura da lista de questionários"_s;
    case Etapa::Registro:
        return u"registro do banco de dados padrão"_s;
    case Etapa::Integridade:
        return u"verificação da instalação"_s;
    case Etapa::ValoresMaximos:
        return u"valores máximos dos produtos"_s;
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QSqlDatabase TdmForm::dbPrd() const
{
    // Qt's open flag is false, so a closed connection is returned without being opened.
    return QSqlDatabase::database(kConexao, false);
}

bool TdmForm::cria(const QString& pastaPrograma)
{
    // Everything from a previous call is reset, the snapshot included, so a repeated cria starts
    // clean.
    m_erro.clear();
    m_etapaFalha = Etapa::Nenhuma;
    m_conectado = false;
    m_comMaximos = false;
    m_dono.clear();
    m_estado.clear();
    // etapa moves forward before each step, so the catch records the step that was running.
    Etapa etapa = Etapa::Conexao;
    try {
        // A connection left open is an internal fault, but it does not stop
        // the creation: the connection is dropped and made again.
        try {
            VerificaFechado(dbPrd());
        } catch (const ErroInterno&) {
        }
        // Datasets close before the connection is dropped and made again.
        for (Dataset* ds : todosDatasets())
            ds->fecha();
        fechaConexao(kConexao);
        m_pastaBanco = QDir(pastaPrograma).filePath(u"db"_s);
        // A missing db folder stops at the Conexao step, with its native path in the message.
        if (!QDir(m_pastaBanco).exists())
            throw VexErro(
                u"Pasta do banco de dados não encontrada: %1"_s.arg(QDir::toNativeSeparators(m_pastaBanco)));
        abreConexao(QDir(m_pastaBanco).filePath(u"vex.db"_s), kConexao, true);
        // Set once the connection opens. A later failure leaves it true, but criado() is then
        // false through etapaFalha.
        m_conectado = true;

        etapa = Etapa::ListaEmpresas;
        qryAux001.abre();
        // The open action is enabled only when InfCadEmp holds some company.
        emit abrirHabilitado(!qryAux001.vazio());

        etapa = Etapa::Registro;
        RegistraDatabase(dbPrd());

        etapa = Etapa::Integridade;
        m_integridade.chkIntegrity();

        // The fields exist from the first open on: the maximum is set there.
        etapa = Etapa::ValoresMaximos;
        // Nothing here can fail, so reaching this line means creation succeeded.
        m_comMaximos = true;
        return true;
    } catch (const VexErro& e) {
        m_erro = e.texto();
    } catch (const std::exception& e) {
        // Other library errors report their own text.
        m_erro = QString::fromLocal8Bit(e.what());
    }
    // Only a failure records a step; success keeps Nenhuma.
    m_etapaFalha = etapa;
    return false;
}

} // namespace vex::prd

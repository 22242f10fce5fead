/*
 * Drives chapter G's answer of single versus several local units over the data module's datasets.
 * leCadastro stores the register's view (single, several, head office only) in flags the object
 * keeps. Abre, Clique098 and Clique105 each decide a target answer and hand it to Troca. Troca
 * saves pending answers, rewrites the rows in one transaction, reopens the datasets and returns
 * Estado. m_ocupado is set through Ocupacao for a scope; while it is set, a nested call returns
 * Estado without touching data, so callers release it before calling Troca.
 */
#include "core/company/OpcaoUnidadeLocal.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Transacao.h"
#include "core/common/db/uDBUtils.h"
#include "core/company/TdmForm.h"

#include <QStringList>

namespace vex
{

namespace
{

const QString kAlertaUnica = QStringLiteral(
    "Preencha o Capítulo H de nosso questionário quando existir(em) Unidade(s) Local(ais) Administrativa(s) "
    "ou "
    "Auxiliar(es), para as quais captaremos apenas informações relativas ao número de pessoas ocupadas e sua "
    "remuneração anual (salários, retiradas e outras remunerações), e obrigatoriamente a Parte III, onde "
    "também "
    "captaremos informações relativas ao número de pessoas ocupadas e sua remuneração anual (salários, "
    "retiradas e "
    "outras remunerações), e mais um conjunto de informações econômicas da(s) Unidade(s) Local(ais) "
    "Produtiva(s). ");

const QString kAlertaVarias = QStringLiteral(
    "Este capítulo é de preenchimento exclusivo das empresas que, no cadastro do KORV, atuam em uma única "
    "Unidade "
    "Local (endereço ou sufixo de CNPJ).\r\nReferente à sua empresa, consta a existência de mais de uma "
    "Unidade "
    "Local e, com isso, será necessário o preenchimento de informações no Capítulo H de nosso questionário, "
    "quando "
    "existir(em) Unidade(s) Local(ais) Administrativa(s) ou Auxiliar(es), para as quais captaremos apenas "
    "informações relativas ao número de pessoas ocupadas e sua remuneração anual (salários, retiradas e "
    "outras "
    "remunerações), e obrigatoriamente a Parte III, onde também captaremos informações relativas ao número "
    "de "
    "pessoas ocupadas e sua remuneração anual (salários, retiradas e outras remunerações), e mais um "
    "conjunto de "
    "informações econômicas da(s) Unidade(s) Local(ais) Produtiva(s). ");

// Chapter H of the company emptied: its 81 items in item order.
QString sqlLimpaCapituloH()
{
    // The names run from V0107 to V0187 because arg pads to four digits (107 gives V0107). The
    // :ano and :emp names match the chave map that Troca binds.
    QStringList itens;
    for (int i = 107; i <= 187; ++i)
        itens << QStringLiteral("V%1 = NULL").arg(i, 4, 10, QLatin1Char('0'));
    return QStringLiteral("update infregc set ") + itens.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE ANOPESQ = :ano and EMPRESA = :emp ");
}

bool booleano(const Dataset& ds, const QString& campo)
{
    // Gives false rather than an error when the dataset is closed or has no row, so Estado and
    // textoAlerta can run before INFEMPC is open.
    return ds.ativo() && !ds.vazio() && ds.campo(campo).comoBooleano();
}

// Closes, opens for the open company and, when it has a row, edits.
void reabre(Dataset& ds, const QString& empresa, bool editar)
{
    ds.fecha();
    // Binds by position, so the dataset's SQL must take the company as its first parameter. An
    // empty result is not edited, because there is no row to edit.
    ds.defineParametro(0, empresa);
    ds.abre();
    if (editar && !ds.vazio())
        ds.edita();
}

// Scope guard for m_ocupado. The flag is true while the object lives and is cleared by the
// destructor, also when an exception leaves the scope.
struct Ocupacao {
    bool& ocupado;
    explicit Ocupacao(bool& o)
        : ocupado(o)
    {
        ocupado = true;
    }
    ~Ocupacao() { ocupado = false; }
};

} // namespace

bool AceitaCnaeEmpresa(const QString& cnae, IInteracao& ui)
{
    // Compares the first two characters as text. "10123" gives "10", which is inside the range, so
    // it is accepted. "4" sorts after "33" and an empty code sorts before "05", so both lead to
    // the question.
    const QString divisao = cnae.left(2);
    if (divisao >= QLatin1String("05") && divisao <= QLatin1String("33"))
        return true;
    return ui.mensagem(QStringLiteral("Confirmação"), kPerguntaCnaeNaoIndustrial, Icone::Pergunta,
               BotaoSim | BotaoNao)
        == BotaoSim;
}

void OpcaoUnidadeLocal::leCadastro()
{
    const QString empresa = m_dm.principal().CnpjAtual();
    const QVariantMap emp { { QStringLiteral("pemp"), empresa } };
    // The register flags change only when T_Cadul has a row for the company. Without one they keep
    // their earlier values, which are both false on a new object.
    QString unicaOld;
    if (ExisteSQL(QStringLiteral("Select ULUNICAOLD from T_Cadul  where empresa = :pemp "), &unicaOld, emp)) {
        m_registroUnica = unicaOld == QLatin1String("1");
        m_registroVarias = !m_registroUnica;
    }
    QString sede;
    ExisteSQL(QStringLiteral("select SEDE from INFCADC where EMPRESA = :pemp"), &sede, emp);
    QString qtd;
    QString ulalt;
    ExisteSQL(QStringLiteral("select count(*) from inful where empresa = :pemp and anopesq = :panopesq"),
        &qtd,
        { { QStringLiteral("pemp"), empresa }, { QStringLiteral("panopesq"), m_dm.principal().AnoPesq() } });
    ExisteSQL(QStringLiteral("select ULALT from inful where empresa = :pemp and anopesq = :panopesq"), &ulalt,
        { { QStringLiteral("pemp"), empresa }, { QStringLiteral("panopesq"), m_dm.principal().AnoPesq() } });
    // Head office only means three things: the count, read as text, is exactly "1"; SEDE is not
    // empty; and that unit's ULALT equals the SEDE stored in INFCADC.
    m_sedeSomente = qtd == QLatin1String("1") && !sede.isEmpty() && ulalt == sede;
}

EstadoCapituloG OpcaoUnidadeLocal::Estado() const
{
    EstadoCapituloG r;
    const Dataset& emp = m_dm.qryEmp;
    QString empNova;
    // A failed EMPNOVA read counts as an old company instead of stopping the screen.
    try {
        ExisteSQL(QStringLiteral("select EMPNOVA from INFCADC where EMPRESA = :emp"), &empNova,
            { { QStringLiteral("emp"), m_dm.principal().CnpjAtual() } });
    } catch (const VexErro&) {
        empNova.clear();
    }
    // A new company that is not head-office-only can always click 098. Any other company can click
    // it only when it is head-office-only and either the register says single or no unit rows
    // exist. Example: an old company, head office only, register single, gives editable.
    if (empNova.trimmed() == QLatin1String("1") && !m_sedeSomente)
        r.v0098Editavel = true;
    else
        r.v0098Editavel = m_sedeSomente && (m_registroUnica || m_semUnidades);
    // A register with several units overrides all of the above: 098 is locked and disabled, and
    // 105 stays editable.
    if (m_registroVarias) {
        r.v0098Editavel = false;
        r.v0098Habilitado = false;
        r.v0105Editavel = true;
    }
    const bool unica = booleano(emp, QStringLiteral("V0098"));
    r.camposUnica = unica;
    r.campo106 = !unica;
    return r;
}

QString OpcaoUnidadeLocal::textoAlerta(bool alertaJanela) const
{
    // No alert is returned when the company has no unit rows and V0105 is not true, or when the
    // main window does not allow one. Otherwise the text depends on the register flag or on the
    // empty unit list.
    if (m_semUnidades && !booleano(m_dm.qryEmp, QStringLiteral("V0105")))
        return {};
    if (!alertaJanela)
        return {};
    return (m_registroUnica || m_semUnidades) ? kAlertaUnica : kAlertaVarias;
}

EstadoCapituloG OpcaoUnidadeLocal::Troca(
    bool unica, bool alertaPermitido, bool alertaJanela, bool apagaUnidades)
{
    if (m_ocupado || !m_dm.qryEmp.ativo())
        return Estado();
    // Held until Troca returns, so any call into Troca or Clique105 made while it runs returns
    // early, and Abre skips its reopen.
    Ocupacao ocupacao(m_ocupado);
    const QString empresa = m_dm.principal().CnpjAtual();
    const QString ano = m_dm.principal().AnoPesq();
    TDatasetGroup* grupo = m_dm.grupo();
    bool trocou = false;
    bool alertaSegue = false;
    try {
        // 098 and 105 are the switch's own: their stored values decide (a
        // click may have written the box's new state into the row already),
        // and what a click wrote is put back so it never reaches the file alone.
        const QVariantMap chave { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa } };
        QString v0098, v0105;
        ExisteSQL(QStringLiteral("select V0098 from INFEMPC where ANOPESQ = :ano and EMPRESA = :emp"), &v0098,
            chave);
        ExisteSQL(QStringLiteral("select V0105 from INFEMPC where ANOPESQ = :ano and EMPRESA = :emp"), &v0105,
            chave);
        const bool v0105Antes = v0105 == QLatin1String("T");
        // Example: a stored V0105 of "F" with unica false (going to several) makes the alert
        // follow. A stored "T" makes it follow only when the caller allows it, as Abre does.
        alertaSegue = (!v0105Antes && !unica) || (alertaPermitido && v0105Antes);
        // Answers typed so far are saved on their own: a failed switch must not lose them.
        if (grupo)
            grupo->GravaTodos();
        // This post happens before the transaction starts, so it stays even when the switch later
        // fails.
        if (m_dm.qryEmp.emEdicao()) {
            m_dm.qryEmp.campo(QStringLiteral("V0098")).defineTexto(v0098);
            m_dm.qryEmp.campo(QStringLiteral("V0105")).defineTexto(v0105);
            m_dm.qryEmp.posta();
        }
        // Only confirma commits. An exception from any statement below jumps to the catch with
        // trocou still false.
        Transacao t(m_dm.dbVexCom());
        m_dm.DefineUlUnica(unica);
        reabre(m_dm.qryCadUl, empresa, false);
        m_semUnidades = m_dm.qryCadUl.vazio();
        if (unica)
            ExecutaSQL(sqlLimpaCapituloH(), chave);
        // Of the calls shown, only Clique098 passes true here: when the register says single and
        // only the head office has a unit row.
        if (apagaUnidades)
            ExecutaSQL(QStringLiteral("Delete from inful where empresa = :emp and anopesq = :ano"), chave);
        t.confirma();
        trocou = true;
    } catch (const VexErro& e) {
        m_ui.msgErro(kFalhaConcluirAlteracao.arg(e.texto()));
    }
    try {
        // After a rollback the datasets may hold values of undone statements: read everything again.
        if (m_dm.qryEmp.emEdicao())
            m_dm.qryEmp.cancela();
        reabre(m_dm.qryEmp, empresa, true);
        // After a failure, the flag set inside the transaction may describe rows that were undone,
        // so the unit list is read again.
        if (!trocou) {
            reabre(m_dm.qryCadUl, empresa, false);
            m_semUnidades = m_dm.qryCadUl.vazio();
        }
        if (grupo) {
            for (Dataset* ds : { &m_dm.qryReg, &m_dm.qryUL })
                if (ds->emEdicao())
                    ds->cancela();
            if (m_dm.qryReg.ativo() && m_dm.qryUL.ativo())
                grupo->AtualizaTodos();
            grupo->RetomaEdicao();
            // A unit dataset left without rows must not start a blank one.
            if (m_dm.qryUL.estado() == EstadoDataset::Insercao)
                m_dm.qryUL.cancela();
        }
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
    }

    EstadoCapituloG r = Estado();
    r.trocou = trocou;
    // The alert is added only after a committed switch; a failed switch, or one turned away as
    // busy, returns an empty alerta.
    if (trocou && alertaSegue)
        r.alerta = textoAlerta(alertaJanela);
    return r;
}

EstadoCapituloG OpcaoUnidadeLocal::Abre(bool alertaJanela)
{
    const QString empresa = m_dm.principal().CnpjAtual();
    try {
        // A pending unit edit is posted before the reopen, so it is neither dropped nor left in a
        // dataset that is about to close.
        if (m_dm.qryCadUl.emEdicao())
            m_dm.qryCadUl.posta();
        reabre(m_dm.qryCadUl, empresa, false);
        m_semUnidades = m_dm.qryCadUl.vazio();
        // Skipped while busy. The guard's scope ends before Troca below, which would otherwise
        // return at once.
        if (!m_ocupado) {
            Ocupacao ocupacao(m_ocupado);
            if (m_dm.qryEmp.emEdicao())
                m_dm.qryEmp.posta();
            reabre(m_dm.qryEmp, empresa, true);
        }
        leCadastro();
    } catch (const VexErro& e) {
        m_ui.msgErro(e.texto());
        return Estado();
    }
    // Example: no unit rows and V0105 false gives single; any unit row, or V0105 true, gives
    // several.
    const bool unica = m_semUnidades && !booleano(m_dm.qryEmp, QStringLiteral("V0105"));
    return Troca(unica, true, alertaJanela);
}

EstadoCapituloG OpcaoUnidadeLocal::Clique098(bool alertaJanela)
{
    if (m_registroVarias)
        return Estado();
    return Troca(true, false, alertaJanela, m_registroUnica && m_sedeSomente);
}

EstadoCapituloG OpcaoUnidadeLocal::Clique105(bool alertaJanela)
{
    if (m_ocupado)
        return Estado();
    bool unica = false;
    {
        Ocupacao ocupacao(m_ocupado);
        try {
            const bool preCadastradas
                = ExisteSQL(QStringLiteral("Select 'A' from T_CADUL where empresa = :emp and ulnova ='0'"),
                    nullptr, { { QStringLiteral("emp"), m_dm.principal().CnpjAtual() } });
            // The question is asked only when the register holds units with ulnova '0' and the
            // company is currently single (V0098 true). Its wording depends on whether the
            // register says single.
            if (preCadastradas && booleano(m_dm.qryEmp, QStringLiteral("V0098"))) {
                const QString pergunta = m_registroUnica
                    ? QStringLiteral(
                        "Consta no cadastro da pesquisa que a empresa possui apenas uma Unidade Local de "
                        "atuação.\r\nAo assinalar o item 105 você está registrando que a empresa possui "
                        "mais de uma Unidade Local de atuação.\r\nConfirma ?")
                    : QStringLiteral(
                        "Certifique-se que a empresa possui mais de uma unidade local,\r\npois se "
                        "confirmado esta opção, não poderá retornar à opção anterior.\r\nConfirma ?");
                unica = !m_ui.msgConfirmacao(pergunta);
            }
        } catch (const VexErro& e) {
            m_ui.msgErro(e.texto());
            return Estado();
        }
    }
    return Troca(unica, false, alertaJanela);
}

} // namespace vex

/*
 * Keeps the datasets of a TdmForm (qryCadUl, qryEmp, qryUL, qryReg, qryJustUl, qryRelacaoULCnae)
 * in step with the register tables T_CADUL and INFUL while the user opens the unit list, adds,
 * deletes or retypes a unit. Each operation posts pending edits before writing through SQL or the
 * integrity object, wraps the write in a Transacao or Savepoint, then rereads the affected
 * datasets and returns qryUL to edit state on the chosen unit. The anonymous-namespace helpers
 * hold the shared steps: posting while remembering edit state, the two refresh styles, and
 * splitting a CNAE into class, check digit and description.
 */
#include "core/company/UnidadesLocais.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Savepoint.h"
#include "core/common/db/Transacao.h"
#include "core/common/db/uDBUtils.h"
#include "core/common/valida/TabelaUF.h"
#include "core/company/TdmForm.h"

namespace vex
{

namespace
{

// Key field used by localiza on qryCadUl and qryRelacaoULCnae.
const QString kUL = QStringLiteral("UL");

QString texto(const DatasetBase& ds, const QString& campo)
{
    return ds.campo(campo).texto();
}

// Posts a dataset being edited; true when it was (so edit state can be restored).
bool postaSeEditando(Dataset& ds)
{
    if (!ds.emEdicao())
        return false;
    // posta may throw; every caller runs this inside a VexErro catch.
    ds.posta();
    return true;
}

// Reads the rows again and, when it was editing (or asked to), goes back to
// edit state on a non-empty dataset. Drops an edit that can no longer be
// posted (its row was rolled back or deleted).
void releEditando(Dataset& ds, bool editar)
{
    // An inactive dataset stays closed; nothing here reopens it.
    if (!ds.ativo())
        return;
    // Only an unchanged edit is cancelled; a modified edit is left for atualiza.
    if (ds.emEdicao() && !ds.modificado())
        ds.cancela();
    ds.atualiza();
    // The emEdicao check avoids calling edita on a row still in edit state.
    if (editar && !ds.vazio() && !ds.emEdicao())
        ds.edita();
}

// Refreshes after a rolled-back transaction: what the dataset holds in
// memory may come from statements that were undone.
void releDescartando(Dataset& ds, bool editar)
{
    if (!ds.ativo())
        return;
    // Unlike releEditando, even a modified edit is cancelled, because its values may rest on
    // undone rows.
    if (ds.emEdicao())
        ds.cancela();
    ds.atualiza();
    if (editar && !ds.vazio())
        ds.edita();
}

bool v0105(TdmForm& dm)
{
    // V0105 is read only when qryEmp is open with a row; otherwise the result is false and both
    // list buttons stay off.
    return dm.qryEmp.ativo() && !dm.qryEmp.vazio() && dm.qryEmp.campo(QStringLiteral("V0105")).comoBooleano();
}

// After a unit was added or deleted: the lists, the unit rows and their
// justifications are read again.
void releListas(TdmForm& dm)
{
    // A pending qryCadUl edit is cancelled, not posted, before the reread.
    if (dm.qryCadUl.ativo()) {
        if (dm.qryCadUl.emEdicao())
            dm.qryCadUl.cancela();
        dm.qryCadUl.atualiza();
    }
    // qryUL goes back to edit state; qryJustUl is only reread, and only when open.
    releDescartando(dm.qryUL, true);
    if (dm.qryJustUl.ativo())
        releDescartando(dm.qryJustUl, false);
    dm.AbreRelacaoULCnae();
}

// Example: " 12345 " trims to "12345", giving classe "1234" and dv "5", and the description is
// looked up with both parts. A blank code returns all three fields empty without a query.
CnaeCadastro cnaeDe(const QString& cnae)
{
    CnaeCadastro r;
    const QString c = cnae.trimmed();
    if (c.isEmpty())
        return r;
    r.classe = c.left(4);
    // Empty when the trimmed code has four characters or fewer.
    r.dv = c.mid(4, 1);
    ExisteSQL(QStringLiteral("Select DSCCNAE from Cnae  where cnae = :pcnae and  dvcnae= :dvcnae   "),
        &r.descricao,
        { { QStringLiteral("pcnae"), r.classe.trimmed() }, { QStringLiteral("dvcnae"), r.dv.trimmed() } });
    return r;
}

} // namespace

BotoesListaUL BotoesDaLista(TdmForm& dm)
{
    // Include follows V0105 alone; delete also needs at least one listed unit.
    const bool varias = v0105(dm);
    const bool temUnidades = dm.qryRelacaoULCnae.ativo() && !dm.qryRelacaoULCnae.vazio();
    return { varias, varias && temUnidades };
}

BotoesListaUL AbreListaUnidades(TdmForm& dm, IInteracao& ui)
{
    const QString empresa = dm.principal().CnpjAtual();
    const QString ano = dm.principal().AnoPesq();
    try {
        // Pending edits are posted before the datasets are closed and reopened, so they are kept.
        postaSeEditando(dm.qryCadUl);
        postaSeEditando(dm.qryEmp);
        // Both datasets take the company as parameter 0.
        for (Dataset* ds : { &dm.qryCadUl, &dm.qryEmp }) {
            ds->fecha();
            ds->defineParametro(0, empresa);
            ds->abre();
        }
        // qryEmp returns to edit state only when the company has a row.
        if (!dm.qryEmp.vazio())
            dm.qryEmp.edita();
        dm.AbreRelacaoULCnae();

        Dataset& lista = dm.qryRelacaoULCnae;
        // With an empty list and V0105 false, no INFUL rows are created.
        if (!lista.vazio() || v0105(dm)) {
            bool inseriu = false;
            const Campo& ul = lista.campo(kUL);
            const Campo& dv = lista.campo(QStringLiteral("DVUL"));
            // Each listed unit gets an INFUL row for this year only when none exists, with its
            // DVUL and ind_importado 0; existing rows are left as they are.
            for (int i = 0; i < lista.quantidade(); ++i) {
                const QVariantMap chave { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa },
                    { QStringLiteral("ul"), lista.valorNaLinha(i, ul).toString() } };
                if (ExisteSQL(
                        QStringLiteral(
                            "select 'a' from inful where anopesq = :ano and empresa = :emp and ulalt = :ul"),
                        nullptr, chave))
                    continue;
                QVariantMap valores = chave;
                valores.insert(QStringLiteral("dv"), lista.valorNaLinha(i, dv).toString());
                ExecutaSQL(
                    QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, ind_importado) "
                                   "values (:ano, :emp, :ul, :dv, 0)"),
                    valores);
                inseriu = true;
            }
            // qryUL is opened with the company when needed, then reread into edit state so new
            // rows appear.
            if (inseriu) {
                if (!dm.qryUL.ativo()) {
                    dm.qryUL.defineParametro(0, empresa);
                    dm.qryUL.abre();
                }
                releEditando(dm.qryUL, true);
            }
        }
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
    }
    return BotoesDaLista(dm);
}

bool PosicionaUnidade(TdmForm& dm, const QString& ul)
{
    // qryCadUl and the list are moved even when qryUL has no row, and their localiza results are
    // ignored.
    if (dm.qryCadUl.ativo())
        dm.qryCadUl.localiza(kUL, { ul });
    if (dm.qryRelacaoULCnae.ativo())
        dm.qryRelacaoULCnae.localiza(kUL, { ul });
    Dataset& qryUL = dm.qryUL;
    if (!qryUL.ativo() || qryUL.vazio())
        return false;
    // qryUL is searched on company and unit together.
    const bool achou = qryUL.localiza(QStringLiteral("EMPRESA;ULALT"), { dm.principal().CnpjAtual(), ul });
    if (achou && !qryUL.emEdicao())
        qryUL.edita();
    return achou;
}

bool IncluiUnidadeLocal(TdmForm& dm, IInteracao& ui, const QString& ul, const QString& dv)
{
    // A blank ul returns false without any message.
    if (ul.trimmed().isEmpty())
        return false;
    const QString empresa = dm.principal().CnpjAtual();
    const QString ano = dm.principal().AnoPesq();
    bool regEditando = false;
    bool existe = false;
    try {
        QString tipo;
        existe = ExisteSQL(QStringLiteral("select tipoul from t_cadul where empresa = :emp and ul = :ul"),
            &tipo, { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
        // A register row with tipoul "2" leads to the question; any other tipoul means the unit is
        // already there and it is refused.
        if (existe && tipo == QLatin1String("2")) {
            const Botao b = ui.mensagem(titulos::Confirmacao,
                QStringLiteral(
                    "A UL que esta sendo cadastrada consta no cadastro do KORV como administrativa.\r\n"
                    "Você deseja mudar o tipo dessa UL de administrativa para produtiva ou incorporar "
                    "alguma atualização cadastral?"),
                Icone::Pergunta, BotaoSim | BotaoNao);
            if (b != BotaoSim)
                return false;
        } else if (existe) {
            ui.msgAviso(QStringLiteral("Esta UL já foi inserida!"));
            return false;
        }
        // Pending answers are saved on their own, so a failed inclusion cannot take them along.
        regEditando = postaSeEditando(dm.qryReg);
        postaSeEditando(dm.qryUL);
        postaSeEditando(dm.qryCadUl);
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
        return false;
    }

    bool ok = true;
    try {
        // Only confirma keeps the writes; an exception before it skips that call.
        Transacao t(dm.dbVexCom());
        // An existing administrative unit is retyped to "0" in the register; a unit not in it is
        // added.
        if (existe)
            dm.integridade().DefineTipoUL(ano, empresa, QStringLiteral("0"), dv, ul);
        else
            dm.integridade().IncluiULCadastro(ano, empresa, dv, ul);
        // Blanks the type answer of the unit's INFUL row for this year, unit and check digit.
        ExecutaSQL(QStringLiteral("update Inful set dsc_tipo_ul = '' where anoPesq = :ano and empresa = :emp "
                                  "and ulAlt = :ul and DvUlAlt = :dv"),
            { { QStringLiteral("ano"), ano }, { QStringLiteral("emp"), empresa },
                { QStringLiteral("ul"), ul }, { QStringLiteral("dv"), dv } });
        t.confirma();
    } catch (const VexErro& e) {
        ok = false;
        ui.msgErro(kFalhaAlterarEmpresa.arg(e.texto()));
    }
    // The refresh runs whether the write succeeded or not, discarding in-memory edits since a
    // rollback may have undone rows the datasets hold.
    try {
        // Adding a unit may clear the regional answers (single-unit mark).
        releDescartando(dm.qryReg, regEditando);
        releListas(dm);
        // Only a successful inclusion moves the datasets to the new unit.
        if (ok)
            PosicionaUnidade(dm, ul);
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
    }
    return ok;
}

bool ExcluiUnidadeLocal(TdmForm& dm, IInteracao& ui)
{
    Dataset& lista = dm.qryRelacaoULCnae;
    // Nothing can be deleted without an open, non-empty list.
    if (!lista.ativo() || lista.vazio())
        return false;
    const QString empresa = dm.principal().CnpjAtual();
    const QString ano = dm.principal().AnoPesq();
    // The unit deleted is the list's current row.
    const QString ul = texto(lista, kUL);
    bool regEditando = false;
    try {
        regEditando = postaSeEditando(dm.qryReg);
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
        return false;
    }
    // Returns qryReg to edit state on every early exit, since postaSeEditando left it posted.
    auto retomaReg = [&] {
        try {
            if (regEditando && !dm.qryReg.emEdicao() && !dm.qryReg.vazio())
                dm.qryReg.edita();
        } catch (const VexErro& e) {
            ui.msgErro(e.texto());
        }
    };

    if (ui.mensagem(titulos::Confirmacao, QStringLiteral("Confirma a exclusão da UL: %1 ? ").arg(ul),
            Icone::Pergunta, BotaoSim | BotaoNao)
        != BotaoSim) {
        retomaReg();
        return false;
    }
    QString novaNova;
    try {
        ExisteSQL(QStringLiteral("select ulnovanova from t_cadul where empresa = :emp and ul = :ul"),
            &novaNova, { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
        // ULNOVANOVA "0" blocks the deletion; "1", or no register row at all, lets it go on.
        if (novaNova == QLatin1String("0")) {
            ui.msgErro(QStringLiteral("Esta UL não pode ser excluída do Cadastro!"));
            retomaReg();
            return false;
        }
        postaSeEditando(dm.qryUL);
        postaSeEditando(dm.qryCadUl);
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
        retomaReg();
        return false;
    }

    bool ok = true;
    try {
        Transacao t(dm.dbVexCom());
        dm.integridade().ExcluiUL(ano, empresa, ul);
        t.confirma();
    } catch (const VexErro& e) {
        ok = false;
        ui.msgErro(kFalhaCompletarOperacao.arg(e.texto()));
    }
    try {
        // Deleting a unit may make the company single-unit and clear the regional answers.
        releDescartando(dm.qryReg, regEditando);
        releListas(dm);
        // After the reread, positioning follows whichever row the list is on; an empty list skips
        // it.
        if (!lista.vazio())
            PosicionaUnidade(dm, texto(lista, kUL));
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
    }
    return ok;
}

bool DefineTipoUnidade(TdmForm& dm, IInteracao& ui, const QString& tipo, const QString& anterior)
{
    Dataset& qryUL = dm.qryUL;
    if (!qryUL.ativo() || qryUL.vazio())
        return false;
    const QString empresa = dm.principal().CnpjAtual();
    const QString ano = dm.principal().AnoPesq();
    // An empty choice or the type already stored returns true with no write; anterior is trimmed,
    // tipo is not.
    if (tipo.isEmpty() || tipo == anterior.trimmed())
        return true;
    const QString ul = texto(qryUL, QStringLiteral("ULALT"));
    const QString dv = texto(qryUL, QStringLiteral("DVULALT"));
    // Only "1" counts as productive; every other type is treated as not productive.
    const bool produtiva = tipo == QLatin1String("1");

    // Writes tipo into DSC_TIPO_UL, posts qryUL and any pending qryCadUl edit; both callers run it
    // inside a Savepoint.
    auto gravaTipo = [&] {
        if (!qryUL.emEdicao())
            qryUL.edita();
        qryUL.campo(QStringLiteral("DSC_TIPO_UL")).defineTextoEdicao(tipo);
        qryUL.posta();
        postaSeEditando(dm.qryCadUl);
    };

    QString tipoCadastro;
    try {
        ExisteSQL(QStringLiteral("select tipoul from t_cadul where empresa = :emp and ul = :ul"),
            &tipoCadastro, { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
        // Example: tipo "1" with TIPOUL "1", or tipo "3" with TIPOUL "0", stores only the answer;
        // any other pair goes on to change the register.
        if (tipoCadastro == (produtiva ? QLatin1String("1") : QLatin1String("0"))) {
            // The register already agrees: only the answer is stored.
            Savepoint sp(dm.dbVexCom());
            gravaTipo();
            sp.confirma();
            // gravaTipo posted the row, so edit state is resumed here.
            qryUL.edita();
            return true;
        }
    } catch (const VexErro& e) {
        // On failure, qryUL is reread dropping the unposted value, and a pending qryCadUl edit is
        // cancelled.
        ui.msgErro(kFalhaCompletarOperacao.arg(e.texto()));
        releDescartando(qryUL, true);
        if (dm.qryCadUl.emEdicao())
            dm.qryCadUl.cancela();
        return false;
    }

    // The question is asked only when both are installed; otherwise the register changes without
    // asking.
    if (dm.integridade().empresaInstalada() && dm.integridade().produtoInstalado()) {
        const QString industrial = QStringLiteral("Produtiva Industrial");
        const QString outra = QStringLiteral("Administrativa ou Produtiva não Industrial");
        // Example: tipo "1" reads from "Administrativa ou Produtiva não Industrial" to "Produtiva
        // Industrial" with "incluída"; any other type reads the reverse with "excluída".
        const QString pergunta = QStringLiteral(
            "Você está alterando uma UL \"%1\" para \"%2\".\r\nCaso afirmativo, esta UL será %3 na "
            "Vex Produto.\r\nConfirma ?")
                                     .arg(produtiva ? outra : industrial, produtiva ? industrial : outra,
                                         produtiva ? QStringLiteral("incluída") : QStringLiteral("excluída"));
        if (!ui.msgConfirmacao(pergunta)) {
            try {
                // What the click wrote goes back, in the unit row and in the register row.
                if (qryUL.emEdicao())
                    qryUL.campo(QStringLiteral("DSC_TIPO_UL")).defineTexto(anterior);
                if (dm.qryCadUl.emEdicao())
                    dm.qryCadUl.cancela();
            } catch (const VexErro& e) {
                ui.msgErro(e.texto());
            }
            return false;
        }
    }

    try {
        Savepoint sp(dm.dbVexCom());
        gravaTipo();
        // MarcaProdutiva takes the check digit; MarcaNaoProdutiva takes only the unit.
        if (produtiva)
            dm.integridade().MarcaProdutiva(ano, empresa, dv, ul);
        else
            dm.integridade().MarcaNaoProdutiva(ano, empresa, ul);
        sp.confirma();
        qryUL.edita();
        // qryCadUl is reread because its TIPOUL changed, then moved back to the unit.
        if (dm.qryCadUl.ativo()) {
            dm.qryCadUl.atualiza();
            dm.qryCadUl.localiza(kUL, { ul });
        }
        return true;
    } catch (const VexErro& e) {
        ui.msgErro(kFalhaCompletarOperacao.arg(e.texto()));
    }
    // Reached only after a failure: qryUL is reread discarding the written type, so it shows the
    // stored value again, and is moved back to the unit.
    try {
        releDescartando(qryUL, true);
        qryUL.localiza(QStringLiteral("EMPRESA;ULALT"), { empresa, ul });
        if (dm.qryCadUl.ativo()) {
            if (dm.qryCadUl.emEdicao())
                dm.qryCadUl.cancela();
            dm.qryCadUl.atualiza();
            dm.qryCadUl.localiza(kUL, { ul });
        }
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
    }
    return false;
}

CnaeCadastro CnaeCadastroUnidade(const QString& empresa, const QString& ul)
{
    QString cnae;
    // Only a unit that is not the single unit and was not added during the survey has a register
    // CNAE here.
    ExisteSQL(
        QStringLiteral("Select CNAE from T_Cadul  where empresa = :pemp and ul = :pul and  ulunica='0' and "
                       "ulnovanova='0'  "),
        &cnae, { { QStringLiteral("pemp"), empresa }, { QStringLiteral("pul"), ul } });
    return cnaeDe(cnae);
}

CnaeCadastro CnaeCadastroEmpresa(const QString& empresa)
{
    QString cnae;
    // Takes the company's single-unit row that is not new.
    ExisteSQL(
        QStringLiteral("Select CNAE from T_Cadul  where empresa = :pemp and  ulunica='1' and ulnova='0'  "),
        &cnae, { { QStringLiteral("pemp"), empresa } });
    return cnaeDe(cnae);
}

bool UnidadeNova(const QString& empresa, const QString& ul)
{
    // Only the existence of a row matters, so no value is read.
    return ExisteSQL(
        QStringLiteral("select 'a' from t_cadul where empresa = :emp and ul = :ul and ulnovanova = '1' "),
        nullptr, { { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
}

void GravaCadastroUnidadeNova(TdmForm& dm, IInteracao& ui)
{
    Dataset& qryUL = dm.qryUL;
    if (!qryUL.ativo() || qryUL.vazio())
        return;
    const QString empresa = dm.principal().CnpjAtual();
    try {
        const QString ul = texto(qryUL, QStringLiteral("ULALT"));
        // Units from the register are left untouched.
        if (!UnidadeNova(empresa, ul))
            return;
        // The register row's pending edits (the unit field handlers') go first, so they cannot overwrite
        // this.
        if (dm.qryCadUl.emEdicao())
            dm.qryCadUl.posta();
        // Example: CNAE "1234" and DVCNAE "5" are trimmed and joined into "12345"; the state text
        // is stored as its CodigoUF code.
        ExecutaSQL(
            QStringLiteral("update t_cadul set uful = :uf, cnae = :cnae where empresa = :emp and ul = :ul"),
            { { QStringLiteral("uf"), CodigoUF(texto(qryUL, QStringLiteral("SGLUFULALT")).trimmed()) },
                { QStringLiteral("cnae"),
                    texto(qryUL, QStringLiteral("CNAE")).trimmed()
                        + texto(qryUL, QStringLiteral("DVCNAE")).trimmed() },
                { QStringLiteral("emp"), empresa }, { QStringLiteral("ul"), ul } });
        // Reread so qryCadUl shows the values just written.
        if (dm.qryCadUl.ativo())
            dm.qryCadUl.atualiza();
    } catch (const VexErro& e) {
        ui.msgErro(e.texto());
    }
}

} // namespace vex

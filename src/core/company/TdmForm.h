#pragma once
// The company-survey data module: the connection "dbVexCom" to db/vex.db
// beside the program, the questionnaire datasets the chapter screens edit,
// the statement, look-up, print and memory datasets, and the operations that
// keep the questionnaire tables consistent with each other. One instance per
// run, created right after the main window.
#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/base/SaidaImportacao.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/TDatasetGroup.h"
#include "core/common/db/TabelaMemoria.h"
#include "core/common/integridade/uIntegridade.h"

#include <QObject>
#include <memory>

namespace vex
{

// The counts behind the import's closing line.
struct ResultadoImportacao {
    int encontradas = 0; // company records read
    int importadas = 0; // company records stored
    bool restricoes = false; // some field was repaired or blanked
    bool arquivoLido = false; // false: the file could not be read
    // Every company record of the file was stored (and there was one).
    bool completa() const { return arquivoLido && encontradas > 0 && importadas == encontradas; }
};

class TdmForm : public QObject
{
    Q_OBJECT
public:
    // Steps of the module's creation, for reporting a failure.
    enum class Etapa { Nenhuma, Conexao, ListaEmpresas, Registro, Integridade, GrupoDatasets };

    // Builds the datasets; nothing is connected until cria().
    TdmForm(IPrincipal& principal, IInteracao& ui, QObject* parent = nullptr);
    ~TdmForm() override;

    // Creation sequence: connect "dbVexCom" to pastaPrograma/db/vex.db, reopen
    // the company list (emits abrirHabilitado), register the default
    // database, check the installation, build the dataset group. On failure
    // returns false and stops at that step: erroCriacao() holds the error's
    // text (what the caller shows) and etapaFalha() the step. Never throws.
    bool cria(const QString& pastaPrograma);
    bool criado() const { return m_etapaFalha == Etapa::Nenhuma && m_conectado; }
    Etapa etapaFalha() const { return m_etapaFalha; }
    const QString& erroCriacao() const { return m_erro; }
    // Portuguese description of a step ("conexão ao banco de dados" ...).
    static QString descricaoEtapa(Etapa e);

    // db folder and store file of the connection.
    const QString& pastaBanco() const { return m_pastaBanco; }
    QSqlDatabase dbVexCom() const;
    TIntegridade& integridade() { return m_integridade; }
    TDatasetGroup* grupo() { return m_grupo.get(); }
    IPrincipal& principal() { return m_principal; }

    // Reopens qryCad, qryEmp, qryReg, qryUL, qryCadUl for the open company
    // (IPrincipal::CnpjAtual) and, with edita, puts the first four into edit
    // state (qryUL only when the company has unit rows). On error closes the
    // five and rethrows.
    void AbreQuestionario(bool edita);
    // The datasets AbreQuestionario opens, in its order.
    QList<Dataset*> DatasetsQuestionario();
    // Decides the single-unit answer from the register and chapter G and
    // applies it (DefineUlUnica). ErroInterno when qryCadUl or qryEmp is closed.
    void CheckUlUnica();
    // The single-unit switch: register mark, chapter G answers and the fields
    // of the branch not taken, all or nothing. qryEmp's pending answers are
    // posted before, outside that block, so a failing switch keeps them; qryEmp
    // is refreshed and back in edit state afterwards even when a statement
    // failed (which then propagates). A failed post propagates before anything
    // of the switch ran.
    void DefineUlUnica(bool unica);

    // The questionnaire import (layout-driven CSV file): each line a company
    // questionnaire or a local unit, each field checked against T_DEF_INF /
    // T_DEF_INF_UL, each record one transaction. Writes its log to saida as
    // it goes; a file that cannot be read shows "Arquivo com estrutura
    // inválida! ..." (Erro!) and imports nothing. Never throws.
    ResultadoImportacao ImportaQuestionarios(const QString& arquivo, ISaidaImportacao& saida);
    // The statements of the single-unit switch for one company, without
    // touching qryEmp (the import's multi-unit preparation). Runs inside the
    // caller's transaction.
    void AplicaUlUnica(const QString& empresa, bool unica);
    // The import's memory tables: a unit already in the register is recorded
    // (type "1" when the file's type code is "1", else "0"; ULNOVA, ULUNICA,
    // ULUNICAOLD, ULNOVANOVA "1") and then merged into T_CadUL: a company with
    // register rows or several memory rows gets ULUNICA/ULUNICAOLD "0"; an
    // existing row (same EMPRESA, UL, DVUL) has ULUNICA and TIPOUL updated,
    // else the row is inserted. The merge empties both tables.
    void RegistraUnidadeImportada(
        const QString& empresa, const QString& ul, const QString& dv, const QString& tipoInformado);
    void MesclaUnidadesImportadas();

    // Look-ups by state abbreviation; failures show their error box and leave the query closed.
    void AbreMunicipios(const QString& uf);
    void AbreDistritosEmp(const QString& uf, const QString& codmunic);
    void AbreDistritosUC(const QString& uf, const QString& codmunic);
    void AbreDistritosUL(const QString& uf, const QString& codmunic);
    // True when the municipality has districts; false on any error, silently.
    bool ExisteDistrito(const QString& uf, const QString& codmunic);

    // Reopens qryJust (company justifications) / qryTeste (unit ones) for the open company.
    // AbreJustificativas starts a check run: it also closes qryTeste, which
    // ChkJustificativa then reads once for the run.
    void AbreJustificativas();
    void AbreJustificativasUL();
    // Asked by the check for every confirmable or justifiable error: true
    // (show it) unless condicao holds and a stored confirmation or
    // justification with a text exists (an emptied one hides nothing); a
    // stored row whose error is gone is deleted.
    bool ChkJustificativa(const QString& codigo, bool condicao);
    bool ExcluiJust(const QString& ano, const QString& empresa, const QString& codigo);
    bool ExcluiJustUl(const QString& ano, const QString& empresa, const QString& ul, const QString& codigo);

    // Local-unit list of the unit screen: fills a temporary table with the
    // units and their CNAE (chapter I's when given) and opens qryRelacaoULCnae over it.
    void AbreRelacaoULCnae();

    // Questionnaire datasets.
    Dataset qryCad, qryEmp, qryReg, qryUL, qryCadUl, qryJust, qryJustUl, qryRelacaoULCnae;
    // Statement datasets.
    Dataset qryDelJust, qryDelJustUL, QryGravaJust, qryGravaJustUl, QryInsereJust, qryTeste, qryTCadUl,
        qryTCadUlPorUl, qryAux001, QryResumoUl, qryTemp, QryBkpRst, QryBkpRstAux;
    // Reference look-ups.
    Dataset qryMunic, qryMuni, qryDistEmp, qrydistUC, qryDistUL, qryADist, qryCnae, qryLograd, qryLogradDF,
        qryBairroNor;
    // Print copies (their SQL is set by the prints).
    Dataset qryCadPrint, qryEmpPrint, qryRegPrint, qryJustPrint;
    // Units collected by the questionnaire import.
    TabelaMemoria memCadUL, memCadULClone;

signals:
    // After the company list was read: whether "Abrir Questionário" (and the
    // backup and delivery commands that follow it) can be used.
    void abrirHabilitado(bool habilitado);

private:
    QList<Dataset*> todosDatasets();
    void configuraDatasets();
    void aplicaFormatos(Dataset& ds);
    void instalaTratadoresUL();
    void verificaLinhaUL(const QString& rotina);
    void abreLookup(Dataset& ds, const QVariantList& valores, const QString& erro);

    IPrincipal& m_principal;
    IInteracao& m_ui;
    TIntegridade m_integridade;
    std::unique_ptr<TDatasetGroup> m_grupo;
    QString m_pastaBanco;
    QString m_erro;
    Etapa m_etapaFalha = Etapa::Nenhuma;
    bool m_conectado = false;
};

} // namespace vex

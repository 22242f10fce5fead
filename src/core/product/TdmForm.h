#pragma once
// The product-survey data module: the connection "dbPrd" to db/vex.db beside
// the program, every dataset the screens, the check rules and the prints use,
// and the operations on them: justification look-up and removal, locating
// the unit the screens work on, snapshots of the main datasets around a
// check, and the single-unit mark of the local-unit register. One instance
// per run, created right after the main window.
#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/db/Dataset.h"
#include "core/common/db/TabelaMemoria.h"
#include "core/common/integridade/uIntegridade.h"
#include "core/product/TLockMng.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <optional>

namespace vex::prd
{

// Largest quantity or sales value a product line accepts (twelve nines).
inline constexpr double kValorMaximoLinha = 999999999999.0;

class TdmForm : public QObject
{
    Q_OBJECT
public:
    // Steps of the module's creation, for reporting a failure.
    enum class Etapa { Nenhuma, Conexao, ListaEmpresas, Registro, Integridade, ValoresMaximos };

    // Builds the datasets; nothing is connected until cria().
    TdmForm(IPrincipal& principal, IInteracao& ui, QObject* parent = nullptr);
    ~TdmForm() override;

    // Creation sequence: check that "dbPrd" is not connected (a failed check
    // is no failure: the connection is dropped anyway), connect it to
    // pastaPrograma/db/vex.db and read the questionnaire list (emits
    // abrirHabilitado), register the default database and find out which
    // table sets are installed, set the product lines' maximum values. On
    // failure returns false and stops at that step: erroCriacao() holds the
    // cause and etapaFalha() the step. Never throws.
    bool cria(const QString& pastaPrograma);
    bool criado() const { return m_etapaFalha == Etapa::Nenhuma && m_conectado; }
    Etapa etapaFalha() const { return m_etapaFalha; }
    const QString& erroCriacao() const { return m_erro; }
    // Portuguese description of a step ("conexão ao banco de dados" ...).
    static QString descricaoEtapa(Etapa e);

    QSqlDatabase dbPrd() const;
    const QString& pastaBanco() const { return m_pastaBanco; }
    TIntegridade& integridade() { return m_integridade; }
    IPrincipal& principal() { return m_principal; }
    IInteracao& ui() { return m_ui; }

    // "&Abrir Questionário": makes raiz the open company and opens qryCadEmp
    // ("Select * from InfCadEmp Where empresa =:pemp ") in edit state. False
    // when the company has no INFCADEMP row, or when the table cannot be
    // opened ("Erro de abertura das tabelas!" shown); the open company is
    // then cleared.
    bool AbreQuestionario(const QString& raiz);
    // Closing: posts qryCadEmp when edited (a failure is reported by
    // GravaEContinua), closes every dataset and clears the open company.
    void FechaQuestionario();

    // Municipalities of a state (abbreviation) in qryMunic; any failure shows
    // "Erro na query de Municípios" and leaves qryMunic closed.
    void ListaMunicipios(const QString& uf);

    // Asked by the check for every confirmable or justifiable error of the
    // current unit (qryCadUl) or product line (qryProdUl2), with the
    // three-digit code and the rule's condition (keep): false (hide the
    // error) when keep holds and a confirmation or justification is stored;
    // a stored one whose error is gone (keep false) is deleted. Unit-level
    // codes are 4 and 28 to 33 (28 and 29 stored under the head office);
    // product-level ones those of ehCodigoProduto. Other codes give true.
    // Table failures show "Erro na Tabela." and give true; never throws.
    bool ChkJustificativa(const QString& codigo, bool keep);
    // Deletes one stored unit-level / product-level row; false on any failure.
    bool ExcluiJustUl(
        const QString& ano, const QString& empresa, const QString& codigo, const QString& sufixo);
    bool ExcluiJustUlPrd(const QString& ano, const QString& empresa, const QString& codigo,
        const QString& codProd, const QString& sufixo);
    static bool ehCodigoProduto(int codigo);
    static bool ehCodigoUnidade(int codigo);
    // A check run starts: ChkJustificativa reads the company's stored rows
    // once and answers from them (keeping them in step with its deletions)
    // until FimLeituraJustificativas. Outside a run every call reads afresh.
    void InicioLeituraJustificativas();
    void FimLeituraJustificativas();

    // Positions qryCadUl (reopened for the open company) on the unit the
    // screens work on: the register unit of qryUls, else ulNavegador (the
    // navigator's current unit). sufixo and dv get its SUFIXOUL and DVUL and
    // legenda, when given, suffix + "-" + dv. ErroInterno
    // "[TmdiEco004.FrmCrt] Inconsistência da base de dados" when neither has
    // an INFCADUL row.
    void LocalizaUl(
        QString& sufixo, QString& dv, const QString& ulNavegador = {}, QString* legenda = nullptr);

    // Snapshot of qryCadEmp, qryCadUl, qryTCadUl, qryEcoUl, qryProdUl,
    // qryProdUl2, qryUls and qryJustUlPrd (statement, parameters, current
    // row, open or closed) for owner. Only the first owner records: while a
    // snapshot is held another owner's SalvaEstado does nothing.
    void SalvaEstado(const QString& dono);
    // Puts every snapshot dataset back (statement, parameters, open, row) and
    // frees the snapshot; an owner that did not take it changes nothing. A
    // dataset that cannot be reopened stays closed and the others are still
    // restored; the first failure is rethrown at the end.
    void RestauraEstado(const QString& dono);
    // Owner of the snapshot held, empty when none is.
    const QString& donoEstado() const { return m_dono; }
    QList<Dataset*> DatasetsEstado();

    // Single-unit mark of the register after a unit of ds's company was added
    // or removed (TIntegridade::RecalculaUlUnica); ds is qryUls or qryUls2.
    void ChkUlUnica(const Dataset& ds);

    // Questionnaire datasets.
    Dataset qryCadEmp, qryCadUl, qryEcoUl, qryProdUl, qryProdUl2, qryProdUlCons, qryProdUl2Critica, qryJustUl,
        qryJustUlPrd, qryInfJustULPRD, qryUls, qryUls2, qryTCadUl, qryTCadUlPorUl;
    // Reference look-ups.
    Dataset qryMunic, qryCnae, qryCnaeKORV, qryCadProd, qryCadProdCritica, qryPrecoMedioProduto, qryUNMedidas,
        qryDeParaInfProdUL;
    // The company questionnaire, read only.
    Dataset qryInfCadC_pesq, qryEmp, qryInfEmpC, qryUL, qryInfUL;
    // Prints, lists and statements.
    Dataset qryRecibo, qryAux001, qryAux002, qryConsCadUL, qryInsereCadEmp, qryInsereCadUL, qryInsereEcoUL,
        qryInsereProdUL, QryGravaJust, qryDelJust, QryInsereJust, qryGravaJustPrd, qryDelJustPrd,
        qryInsereJustPrd, QryResumoUl, qryTemp, QryBkpRst, QryBkpRstAux;
    // Units collected by the text-file import.
    TabelaMemoria memCadUL, memCadULClone;

signals:
    // After the questionnaire list was read: whether "&Abrir Questionário"
    // (and backup and recording, which follow it) can be used.
    void abrirHabilitado(bool habilitado);

private:
    struct Justificativa {
        QString sufixo, codProd, codigo;
    };
    QList<Dataset*> todosDatasets();
    void configuraDatasets();
    void configuraLinhasProduto();
    void aplicaFormatos(Dataset& ds);
    // Whether a row is stored for the unit (and line) and code.
    bool existeJustificativa(bool produto, const QString& empresa, const Justificativa& j);
    void esqueceJustificativa(bool produto, const Justificativa& j);

    IPrincipal& m_principal;
    IInteracao& m_ui;
    TIntegridade m_integridade;
    TLockMng m_locks;
    QString m_pastaBanco;
    QString m_erro;
    Etapa m_etapaFalha = Etapa::Nenhuma;
    bool m_conectado = false;
    bool m_comMaximos = false; // qryProdUl2 refuses values above kValorMaximoLinha

    // The snapshot: owner and, per dataset name, what was recorded.
    struct Instantaneo {
        QString sql;
        QVariantMap parametros;
        QVariant marcador;
        bool ativo = false;
    };
    QString m_dono;
    QHash<QString, Instantaneo> m_estado;

    // Stored rows of the running check, by company (unit-level, product-level).
    bool m_leituraDaExecucao = false;
    std::optional<QSet<QString>> m_justUl, m_justPrd; // "sufixo|codprod|código"
    bool m_inserindoUl = false;
};

} // namespace vex::prd

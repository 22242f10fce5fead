#pragma once
// The product check: its catalogue and its rules, evaluated code by code in a
// fixed order over the data module's datasets. The rules live in one file
// per group (company, unit, product line, revenue against the company
// questionnaire), each written as the rows of its table.
#include "core/common/base/IPrincipal.h"
#include "core/common/critica/RegistradorErros.h"
#include "core/common/critica/TProgressCustomCritica.h"
#include "core/common/db/Dataset.h"

#include <QHash>
#include <functional>
#include <memory>

namespace vex::prd
{

class TdmForm;
class ExecucaoPRD;

// The data-module datasets a run reads, in the order ExecutaCompleta takes them.
struct DatasetsCritica {
    Dataset& qryCadEmp;
    Dataset& qryCadUl;
    Dataset& qryCadProdCritica;
    Dataset& qryProdUl2Critica;
    Dataset& qryPrecoMedioProduto;
    Dataset& qryInfUL;
    Dataset& qryTCadUlPorUl;
    Dataset& qryInfEmpC;
    Dataset& qryUls2;
    Dataset& qryUNMedidas;
    Dataset& qryEcoUl;
    Dataset& qryProdUl2;
    Dataset& qryUls;

    static DatasetsCritica DoModulo(TdmForm& dm);
};

class TCriticaPRD : public TProgressCustomCritica
{
public:
    // Builds the catalogue; the texts that name the survey year take
    // principal.AnoPesq(), and the rules read the open company from
    // principal.CnpjAtual().
    TCriticaPRD(quint8 modo, IInteracao& ui, IPrincipal& principal);
    // For reading the catalogue only: a run neither sizes nor shows the window.
    TCriticaPRD(quint8 modo, IInteracao& ui, IPrincipal& principal, SemJanela);
    ~TCriticaPRD() override;

    // Always 1: the bar has one step per catalogue entry and is shown.
    int QtdUL() override { return 1; }

    // One run: counter 0, progress started, CriticaProduto. The reports go
    // through reg. A cancel in the progress window ends the run with
    // OperacaoCancelada after the code being evaluated; a database failure
    // ends it with ErroBanco. ErroInterno in a mode other than 0.
    virtual void Executa(RegistradorErros& reg, const DatasetsCritica& ds);
    // Evaluates the codes of OrdemAvaliacao that the catalogue holds, one
    // progress step per code whether held or not; closes qryCadUl at the end.
    virtual void CriticaProduto(const DatasetsCritica& ds);
    // Codes 31, 32 and 33: each unit's revenue against the company
    // questionnaire (INFEMPC of the survey year, the unit's INFUL row).
    // Nothing is reported without those tables or without the INFEMPC row.
    // REQUIRES: Executa ran with this run's reporter and datasets, which
    // are still alive (ExecutaCompleta).
    void CriticaReceitaEmpresa(Dataset& EcoUl, Dataset& ProdUl2, Dataset& InfUL, Dataset& TCadUlPorUl,
        Dataset& InfEmpC, Dataset& CadUl);

    // The order of CriticaProduto: 0 to 8, 10 to 18, 20 to 30, 34 to 36,
    // 500 to 509, 511 to 529.
    static const QList<int>& OrdemAvaliacao();

protected:
    // Codes 0 to 8, 10 to 18, 20 to 30, 34 and 35 / 500 to 509 and 511 to 529.
    void CarregaErros() override;
    void CarregaErrosComp() override;
    // Empties the catalogue and fills it through the overrides of the class
    // being constructed (each concrete constructor calls it).
    void MontaCatalogo();
    // Adds the codes' entries (texts of the running year), PorUL 0.
    void AdicionaCodigos(const QList<int>& codigos);
    IPrincipal& principal() const { return m_principal; }

private:
    IPrincipal& m_principal;
    QHash<int, RErro> m_textos;
    std::unique_ptr<ExecucaoPRD> m_execucao; // the last run's
};

} // namespace vex::prd

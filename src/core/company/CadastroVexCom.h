#pragma once
// The company survey's register of questionnaires (INFCADC and the other
// questionnaire tables) behind the selection and registration dialogs.
#include "core/common/base/ICadastroEmpresas.h"

namespace vex
{

class TdmForm;

class CadastroVexCom : public ICadastroEmpresas
{
public:
    // dm must outlive the register.
    explicit CadastroVexCom(TdmForm& dm)
        : m_dm(dm)
    {
    }

    // INFCADC, or the staged BkpRstInfCadC (ListaEmpresas).
    QList<EmpresaListada> Empresas(OrigemEmpresas origem, const QString& raiz = {}) override;
    bool Cadastrada(const QString& raiz) override;
    // CriaEmpresa: INFCADC, INFEMPC, INFREGC and the listed units' INFUL rows.
    QString Cria(const QString& raiz, const QString& sede, const QString& dv) override;
    // ExcluiQuestionario.
    bool Exclui(const QString& raiz, IInteracao& ui) override;
    // Fixes the new-company mark EMPNOVA (DefineEmpNova).
    void PreparaAbertura(const QString& raiz) override;

private:
    TdmForm& m_dm;
};

} // namespace vex

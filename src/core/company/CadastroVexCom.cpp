/*
 * Adapts the company-register functions to the ICadastroEmpresas interface. Each override passes
 * the held TdmForm to one function (ListaEmpresas, EmpresaCadastrada, CriaEmpresa,
 * ExcluiQuestionario or DefineEmpNova) and returns its result unchanged.
 */
#include "core/company/CadastroVexCom.h"

#include "core/company/Cadastro.h"
#include "core/company/ListaEmpresas.h"

namespace vex
{

QList<EmpresaListada> CadastroVexCom::Empresas(OrigemEmpresas origem, const QString& raiz)
{
    return ListaEmpresas(m_dm, origem, raiz);
}

bool CadastroVexCom::Cadastrada(const QString& raiz)
{
    return EmpresaCadastrada(m_dm, raiz);
}

QString CadastroVexCom::Cria(const QString& raiz, const QString& sede, const QString& dv)
{
    return CriaEmpresa(m_dm, raiz, sede, dv);
}

bool CadastroVexCom::Exclui(const QString& raiz, IInteracao& ui)
{
    return ExcluiQuestionario(m_dm, raiz, ui);
}

void CadastroVexCom::PreparaAbertura(const QString& raiz)
{
    DefineEmpNova(raiz);
}

} // namespace vex

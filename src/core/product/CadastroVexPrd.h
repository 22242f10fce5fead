#pragma once
// The product survey's register of questionnaires (INFCADEMP and the unit,
// line and justification tables) behind the selection and registration
// dialogs: listing, registering in one transaction, deleting.
#include "core/common/base/ICadastroEmpresas.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace vex::prd
{

class TdmForm;

// The six tables of a product questionnaire, in the order repair and
// deletion go through them.
const QStringList& TabelasQuestionarioPrd();

// Called between the statements of a registration with the number of the
// step about to run (1 register unit, 2 INFCADUL, 3 INFECOUL, 4 INFCADEMP,
// 5 commit); tests throw or end the process there.
using PassoCadastro = std::function<void(int passo)>;

// Registers the company raiz in db for the survey year ano, all or nothing:
// - when T_CadUL has no unit of the company, the CNPJ's own unit (sede, dv)
//   is added as its single productive unit (TIPOUL "1", ULUNICA "1");
// - every productive unit (TIPOUL "1") without INFCADUL / INFECOUL rows of
//   the year gets them (IND_IMPORTADO 0); rows already there stay as they are;
// - INFCADEMP gets the row (RETIFICA 0, GRAVAQST 0, IND_IMPORTADO 0,
//   MARCAERRO "E").
// ErroBanco (nothing written) on any failure, also one thrown by passo.
void CadastraEmpresaPrd(const QSqlDatabase& db, const QString& ano, const QString& raiz, const QString& sede,
    const QString& dv, const PassoCadastro& passo = {});

// Deletes the company's rows of the six questionnaire tables in one
// transaction; T_CadUL, shared with the company survey, stays. ErroBanco
// (nothing deleted) on failure.
void ExcluiQuestionarioPrd(const QSqlDatabase& db, const QString& raiz);

class CadastroVexPrd : public ICadastroEmpresas
{
public:
    // dm must outlive the register.
    explicit CadastroVexPrd(TdmForm& dm)
        : m_dm(dm)
    {
    }

    // INFCADEMP by root (the backup origin lists the staged BkpRstInfCadEmp).
    QList<EmpresaListada> Empresas(OrigemEmpresas origem, const QString& raiz = {}) override;
    bool Cadastrada(const QString& raiz) override;
    // CadastraEmpresaPrd for the survey year; "Erro de gravação na tabela
    // InfCadEmp" with the cause on failure.
    QString Cria(const QString& raiz, const QString& sede, const QString& dv) override;
    // Asks "Confirma a exclusão do questionário?", then ExcluiQuestionarioPrd
    // ("Erro na exclusão do questionário" with the cause on failure).
    bool Exclui(const QString& raiz, IInteracao& ui) override;
    // Nothing to fix before opening a product questionnaire.
    void PreparaAbertura(const QString&) override { }

    // The hook of the next registrations (tests).
    void DefinePasso(PassoCadastro passo) { m_passo = std::move(passo); }

private:
    TdmForm& m_dm;
    PassoCadastro m_passo;
};

} // namespace vex::prd

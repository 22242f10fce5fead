#pragma once
// A program's register of company questionnaires as the selection and
// registration dialogs of both programs see it: the list of companies, the
// creation of a new questionnaire, its deletion. Each program implements it
// over its own tables.
#include "core/common/base/Interacao.h"

#include <QList>
#include <QString>

namespace vex
{

// Where a company list comes from: the questionnaires of the store or the
// company table of a backup staged for a restore or an import.
enum class OrigemEmpresas { Questionarios, CopiaSeguranca };

struct EmpresaListada {
    QString raiz; // EMPRESA, 8 digits
    QString razao; // RAZAO
};

class ICadastroEmpresas
{
public:
    virtual ~ICadastroEmpresas() = default;

    // The companies of origem in stored order; with raiz, only that company
    // (empty when absent). ErroBanco when the table cannot be read.
    virtual QList<EmpresaListada> Empresas(OrigemEmpresas origem, const QString& raiz = {}) = 0;
    // Whether raiz has a questionnaire. ErroBanco when the table cannot be read.
    virtual bool Cadastrada(const QString& raiz) = 0;
    // Creates the questionnaire rows of a new company, all or nothing; empty
    // on success, else the message to show.
    virtual QString Cria(const QString& raiz, const QString& sede, const QString& dv) = 0;
    // Deletes raiz's questionnaire after the user confirms; messages go
    // through ui. True when it was deleted.
    virtual bool Exclui(const QString& raiz, IInteracao& ui) = 0;
    // A company was chosen to be opened: what the program fixes first.
    // VexErro when that fails (the opening goes on).
    virtual void PreparaAbertura(const QString& raiz) = 0;
};

} // namespace vex

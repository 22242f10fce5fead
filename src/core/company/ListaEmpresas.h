#pragma once
// The registered companies as the selection and registration dialogs and
// vexctl see them, read on datasets of their own (the data module's
// questionnaire datasets are never borrowed for a list).
#include <QList>
#include <QString>

namespace vex
{

class TdmForm;

// Where a company list comes from: the questionnaires of the store (INFCADC)
// or the company table of a backup staged for a restore or an import
// (BkpRstInfCadC).
enum class OrigemEmpresas { Questionarios, CopiaSeguranca };

struct EmpresaListada {
    QString raiz; // EMPRESA, 8 digits
    QString razao; // RAZAO
};

// The companies of origem in stored order; with raiz, only that company
// (empty when absent). ErroBanco when the table cannot be read.
QList<EmpresaListada> ListaEmpresas(TdmForm& dm, OrigemEmpresas origem, const QString& raiz = {});

// Whether raiz has a questionnaire (an INFCADC row). ErroBanco when the
// table cannot be read.
bool EmpresaCadastrada(TdmForm& dm, const QString& raiz);

} // namespace vex

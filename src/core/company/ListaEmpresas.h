#pragma once
// The registered companies as the selection and registration dialogs and
// vexctl see them, read on datasets of their own (the data module's
// questionnaire datasets are never borrowed for a list).
#include "core/common/base/ICadastroEmpresas.h"

namespace vex
{

class TdmForm;

// The companies of origem in stored order; with raiz, only that company
// (empty when absent). ErroBanco when the table cannot be read.
QList<EmpresaListada> ListaEmpresas(TdmForm& dm, OrigemEmpresas origem, const QString& raiz = {});

// Whether raiz has a questionnaire (an INFCADC row). ErroBanco when the
// table cannot be read.
bool EmpresaCadastrada(TdmForm& dm, const QString& raiz);

} // namespace vex

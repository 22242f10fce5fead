#pragma once
// The SQL that writes a product questionnaire breaking no rule (company
// 11222333, head office and single unit 0001-81 in São Paulo, two lines of
// the product list) into an installed store, for the check, recording and
// print tests and the end-to-end tests on a folder installed by vexctl.
#include <QStringList>

namespace vextest
{

QStringList SqlQuestionarioLimpo();

} // namespace vextest

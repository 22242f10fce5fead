#include "gui/common/CampoDigitos.h"

#include "gui/common/LimiteDigitos.h"

#include <QLineEdit>

namespace vex
{

QLineEdit* campoDigitos(const QString& nome, int digitos, int aumentoFonte)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    // Separators of a pasted CNPJ go before the length counts.
    e->setValidator(new LimiteDigitos(digitos, true, e));
    if (aumentoFonte != 0) {
        QFont f = e->font();
        f.setPointSize(f.pointSize() + aumentoFonte);
        e->setFont(f);
    }
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(digitos + 2, QLatin1Char('0'))) + 14);
    return e;
}

} // namespace vex

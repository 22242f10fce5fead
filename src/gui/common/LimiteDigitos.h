#pragma once
// The length rule of a field of digits that holds whatever reaches it:
// typed keys, a paste (context menu, keyboard or mouse), a drop or setText.
// A plain maximum length would cut "11.222.333/0001-81" to "11.222.3" before
// the separators are removed; this validator removes them first (when told
// to) and then keeps at most `maximo` digits, dropping the excess from what
// was just inserted (the digits before the cursor), so typing into a full
// field changes nothing and a long paste keeps its first digits.
#include <QValidator>

namespace vex
{

class LimiteDigitos : public QValidator
{
    Q_OBJECT
public:
    // maximo: digits kept. somenteDigitos: every other character is removed
    // (otherwise non-digits are kept and not counted: "1.234.567" holds 7).
    LimiteDigitos(int maximo, bool somenteDigitos, QObject* pai = nullptr);

    // Always Acceptable, after the clean-up above.
    State validate(QString& texto, int& cursor) const override;

    int maximo() const { return m_maximo; }

private:
    int m_maximo;
    bool m_somenteDigitos;
};

} // namespace vex

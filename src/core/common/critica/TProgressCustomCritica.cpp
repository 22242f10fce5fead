/*
 * Sizes the TValida bar from the catalogue and the local-unit count at the start of each run.
 */
#include "core/common/critica/TProgressCustomCritica.h"

namespace vex
{

TProgressCustomCritica::TProgressCustomCritica(quint8 modo, IInteracao& ui)
    : TCustomCritica(modo, ui)
    , m_valida(ui)
{
}

TProgressCustomCritica::TProgressCustomCritica(quint8 modo, IInteracao& ui, SemJanela)
    : TCustomCritica(modo, ui)
    , m_valida(ui)
    , m_comJanela(false)
{
}

TProgressCustomCritica::~TProgressCustomCritica() = default;

void TProgressCustomCritica::IniciaProgresso()
{
    m_valida.Fecha();
    // Objects built with SemJanela start a zero-size bar with no window and never call QtdUL.
    if (!m_comJanela) {
        m_valida.Inicia(0, false);
        return;
    }
    const int unidades = QtdUL();
    // With 10 entries, 3 of them per unit, and 4 units, the size is 7 + 4 × 3 = 19 steps.
    m_valida.Inicia((QtdErros() - QtdErrosUL()) + unidades * QtdErrosUL(), unidades > 0);
}

} // namespace vex

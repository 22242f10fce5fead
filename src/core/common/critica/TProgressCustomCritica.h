#pragma once
// A check class with a progress window: one step per company-level rule and
// one per local unit for every per-unit rule. The window ("processando . . .")
// goes through the interaction interface (TValida) and is shown only when the
// questionnaire has local units (QtdUL > 0); it closes when the object goes away.
#include "core/common/critica/TCustomCritica.h"
#include "core/common/critica/TValida.h"

namespace vex
{

class TProgressCustomCritica : public TCustomCritica
{
public:
    // Tag of the second constructor.
    struct SemJanela {
    };

    // A run (IniciaProgresso) sizes the bar and shows the window.
    TProgressCustomCritica(quint8 modo, IInteracao& ui);
    // For objects made to read the catalogue: a run neither sizes nor shows
    // the window (and never asks QtdUL).
    TProgressCustomCritica(quint8 modo, IInteracao& ui, SemJanela);
    ~TProgressCustomCritica() override;

    // Number of local-unit rows of the open company; sizes the bar.
    virtual int QtdUL() = 0;

    // Sizes the bar to (QtdErros - QtdErrosUL) + QtdUL * QtdErrosUL at
    // position 0 and shows the window when QtdUL > 0. Called at the start of
    // a run, so objects made only to read the catalogue show nothing.
    void IniciaProgresso();
    // One step; the text goes to the detail label.
    void Avanca(const QString& texto = {}) { m_valida.Avanca(texto); }
    // Puts the bar at its maximum (end of a run).
    void ConcluiProgresso() { m_valida.Conclui(); }
    // The run's link to its window; a check the user may stop steps with
    // Valida().Etapa().
    TValida& Valida() { return m_valida; }

private:
    TValida m_valida;
    bool m_comJanela = true;
};

} // namespace vex

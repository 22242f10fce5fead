#pragma once
// A check class with a progress window: one step per company-level rule and
// one per local unit for every per-unit rule. The window ("processando . . .",
// labelled "Processamento em andamento") goes through the interaction
// interface and is shown only for a company with local units; it closes when
// the object goes away.
#include "core/common/critica/TCustomCritica.h"

namespace vex
{

class TProgressCustomCritica : public TCustomCritica
{
public:
    using TCustomCritica::TCustomCritica;
    ~TProgressCustomCritica() override;

    // Number of local-unit rows of the open company; sizes the bar.
    virtual int QtdUL() = 0;

    // Sizes the bar to (QtdErros - QtdErrosUL) + QtdUL * QtdErrosUL at
    // position 0 and shows the window when QtdUL > 0. Called at the start of
    // a run, so objects made only to read the catalogue show nothing.
    void IniciaProgresso();
    // One step; the text goes to the detail label.
    void Avanca(const QString& texto = {});
    // Puts the bar at its maximum (end of a run).
    void ConcluiProgresso();

private:
    void fechaProgresso();

    int m_posicao = 0;
    int m_maximo = 0;
    bool m_visivel = false;
};

} // namespace vex

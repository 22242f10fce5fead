#pragma once
// The link of a long operation to its progress window ("processando . . .",
// labelled "Processamento em andamento", through the interaction
// interface): the bar's size and position, whether the window is shown, and
// whether the user let the operation go on.
#include "core/common/base/Interacao.h"

namespace vex
{

class TValida
{
public:
    // texto is the detail text of every Etapa. Nothing is shown before Inicia.
    explicit TValida(IInteracao& ui, const QString& texto = {});
    // Closes a window still shown.
    ~TValida();
    TValida(const TValida&) = delete;
    TValida& operator=(const TValida&) = delete;

    // Closes a window still shown, sizes the bar to maximo at position 0
    // and shows the window when mostra; the operation may go on again.
    void Inicia(int maximo, bool mostra);
    // One step; texto goes to the detail label.
    void Avanca(const QString& texto = {});
    // One step of an operation the user may stop: raises OperacaoCancelada
    // (a silent abort) once the window answered a step with "Cancelar",
    // otherwise Avanca with the text given at construction.
    void Etapa();
    // False once the window answered a step with "Cancelar".
    bool Continua() const { return m_continua; }
    // Puts the bar at its maximum (end of the operation).
    void Conclui();
    // Hides the window when it is shown.
    void Fecha();

    int Posicao() const { return m_posicao; }
    int Maximo() const { return m_maximo; }

private:
    IInteracao& m_ui;
    QString m_texto;
    int m_posicao = 0;
    int m_maximo = 0;
    bool m_visivel = false;
    bool m_continua = true;
};

} // namespace vex

/*
 * Tracks a bar position against a maximum, plus a flag that tells whether the operation may go on.
 * The window exists only between Inicia with mostra and Fecha, and steps reach the ui only while
 * it is shown.
 */
#include "core/common/critica/TValida.h"

#include "core/common/base/OperacaoCancelada.h"

namespace vex
{

TValida::TValida(IInteracao& ui, const QString& texto)
    : m_ui(ui)
    , m_texto(texto)
{
}

TValida::~TValida()
{
    Fecha();
}

void TValida::Inicia(int maximo, bool mostra)
{
    Fecha();
    m_maximo = maximo;
    m_posicao = 0;
    m_continua = true;
    if (mostra) {
        m_ui.progressoInicia(QStringLiteral("Processamento em andamento"), m_maximo, false);
        m_visivel = true;
    }
}

void TValida::Avanca(const QString& texto)
{
    ++m_posicao;
    // A false answer clears m_continua; this step still counts, and the next Etapa is the one that
    // throws.
    if (m_visivel && !m_ui.progressoPasso(m_posicao, texto))
        m_continua = false;
}

void TValida::Etapa()
{
    if (!m_continua)
        throw OperacaoCancelada();
    Avanca(m_texto);
}

void TValida::Conclui()
{
    // Nothing is sent when the bar already stands at the maximum.
    if (m_posicao == m_maximo)
        return;
    m_posicao = m_maximo;
    if (m_visivel)
        m_ui.progressoPasso(m_posicao, {});
}

void TValida::Fecha()
{
    // The m_visivel check keeps progressoFim from being sent twice, for example by the destructor
    // after an explicit Fecha.
    if (m_visivel) {
        m_visivel = false;
        m_ui.progressoFim();
    }
}

} // namespace vex

#include "core/common/critica/TProgressCustomCritica.h"

namespace vex
{

TProgressCustomCritica::~TProgressCustomCritica()
{
    fechaProgresso();
}

void TProgressCustomCritica::IniciaProgresso()
{
    fechaProgresso();
    const int unidades = QtdUL();
    m_maximo = (QtdErros() - QtdErrosUL()) + unidades * QtdErrosUL();
    m_posicao = 0;
    if (unidades > 0) {
        ui().progressoInicia(QStringLiteral("Processamento em andamento"), m_maximo, false);
        m_visivel = true;
    }
}

void TProgressCustomCritica::Avanca(const QString& texto)
{
    ++m_posicao;
    if (m_visivel)
        ui().progressoPasso(m_posicao, texto);
}

void TProgressCustomCritica::ConcluiProgresso()
{
    if (m_posicao == m_maximo)
        return;
    m_posicao = m_maximo;
    if (m_visivel)
        ui().progressoPasso(m_posicao, {});
}

void TProgressCustomCritica::fechaProgresso()
{
    if (m_visivel) {
        m_visivel = false;
        ui().progressoFim();
    }
}

} // namespace vex

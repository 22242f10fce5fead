/*
 * Ties a transaction's lifetime to a scope. m_aberta is set only after transaction() succeeds and
 * is cleared by confirma or desfaz. The destructor therefore rolls back only a transaction that is
 * still pending.
 */
#include "core/common/db/Transacao.h"

#include "core/common/base/VexErro.h"

#include <QSqlError>

namespace vex
{

Transacao::Transacao(const QSqlDatabase& db)
    : m_db(db)
{
    if (!m_db.transaction())
        throw ErroBanco(
            QStringLiteral("Não foi possível iniciar a transação: %1").arg(m_db.lastError().text()));
    m_aberta = true;
}

Transacao::~Transacao()
{
    if (m_aberta)
        m_db.rollback();
}

void Transacao::confirma()
{
    if (!m_aberta)
        throw ErroInterno(QStringLiteral("[Transacao] erro interno: transação já encerrada"));
    if (!m_db.commit())
        throw ErroBanco(
            QStringLiteral("Não foi possível gravar a transação: %1").arg(m_db.lastError().text()));
    // This is reached only on success. When commit fails, m_aberta stays true and the destructor
    // still rolls back.
    m_aberta = false;
}

void Transacao::desfaz()
{
    if (m_aberta) {
        m_aberta = false;
        m_db.rollback();
    }
}

} // namespace vex

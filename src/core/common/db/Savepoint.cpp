/*
 * Wraps an SQL SAVEPOINT whose name comes from a process-wide atomic counter, so savepoints opened
 * from any thread get distinct names. The constructor opens it and confirma releases it. Otherwise
 * desfaz or the destructor rolls it back.
 */
#include "core/common/db/Savepoint.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Comando.h"

#include <atomic>

namespace vex
{

Savepoint::Savepoint(const QSqlDatabase& db)
    : m_db(db)
{
    static std::atomic<quint64> contador { 0 };
    m_nome = QStringLiteral("vex_sp_%1").arg(++contador);
    executaComando(m_db, QStringLiteral("SAVEPOINT ") + m_nome, {},
        QStringLiteral("Não foi possível iniciar a transação"));
    m_aberto = true;
}

Savepoint::~Savepoint()
{
    desfaz();
}

void Savepoint::confirma()
{
    if (!m_aberto)
        throw ErroInterno(QStringLiteral("[Savepoint] erro interno: ponto de salvamento já encerrado"));
    executaComando(
        m_db, QStringLiteral("RELEASE ") + m_nome, {}, QStringLiteral("Não foi possível gravar a transação"));
    m_aberto = false;
}

void Savepoint::desfaz()
{
    if (!m_aberto)
        return;
    // Cleared before the statements run, so a second call, or the destructor after an explicit
    // desfaz, does nothing.
    m_aberto = false;
    // Called from the destructor: a failure here has nobody to report to.
    for (const QString& comando : { QStringLiteral("ROLLBACK TO "), QStringLiteral("RELEASE ") }) {
        try {
            executaComando(m_db, comando + m_nome);
        } catch (const VexErro&) {
        }
    }
}

} // namespace vex

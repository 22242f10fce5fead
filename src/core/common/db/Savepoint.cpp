#include "core/common/db/Savepoint.h"

#include "core/common/base/VexErro.h"

#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace vex
{
namespace
{

bool executa(const QSqlDatabase& db, const QString& sql, QString* erro = nullptr)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    if (erro)
        *erro = q.lastError().text();
    return false;
}

} // namespace

Savepoint::Savepoint(const QSqlDatabase& db)
    : m_db(db)
{
    static std::atomic<quint64> contador { 0 };
    m_nome = QStringLiteral("vex_sp_%1").arg(++contador);
    QString erro;
    if (!executa(m_db, QStringLiteral("SAVEPOINT ") + m_nome, &erro))
        throw ErroBanco(QStringLiteral("Não foi possível iniciar a transação: %1").arg(erro));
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
    QString erro;
    if (!executa(m_db, QStringLiteral("RELEASE ") + m_nome, &erro))
        throw ErroBanco(QStringLiteral("Não foi possível gravar a transação: %1").arg(erro));
    m_aberto = false;
}

void Savepoint::desfaz()
{
    if (!m_aberto)
        return;
    m_aberto = false;
    executa(m_db, QStringLiteral("ROLLBACK TO ") + m_nome);
    executa(m_db, QStringLiteral("RELEASE ") + m_nome);
}

} // namespace vex

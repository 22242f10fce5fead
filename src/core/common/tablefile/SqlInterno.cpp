#include "core/common/tablefile/SqlInterno.h"

#include "core/common/base/VexErro.h"

#include <QAtomicInteger>
#include <QSqlError>

namespace vex::tabela_interno
{

bool identificadorSimples(const QString& nome)
{
    if (nome.isEmpty())
        return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t c = nome.at(i).unicode();
        const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digito = c >= u'0' && c <= u'9';
        if (!letra && !(digito && i > 0))
            return false;
    }
    return true;
}

ConexaoArquivo::ConexaoArquivo(const QString& arquivo, bool somenteLeitura)
{
    static QAtomicInteger<int> contador;
    m_nome = QStringLiteral("vex_tabela_%1").arg(contador.fetchAndAddRelaxed(1));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nome);
    m_db.setDatabaseName(arquivo);
    if (somenteLeitura)
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_db.open()) {
        const QString erro = m_db.lastError().text();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nome);
        m_nome.clear();
        throw ErroBanco(QStringLiteral("Não foi possível abrir a tabela %1: %2").arg(arquivo, erro));
    }
}

ConexaoArquivo::~ConexaoArquivo()
{
    if (m_nome.isEmpty())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

} // namespace vex::tabela_interno

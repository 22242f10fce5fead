/*
 * Checks names before they are pasted into SQL text. Also gives each table file a private Qt
 * connection, named from a process-wide counter, which is opened on construction and removed on
 * destruction.
 */
#include "core/common/tablefile/SqlInterno.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"

#include <QAtomicInteger>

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
        // A digit is allowed only after the first character: "T1" passes, while "1T", "Ç" and
        // "A-B" fail.
        if (!letra && !(digito && i > 0))
            return false;
    }
    return true;
}

ConexaoArquivo::ConexaoArquivo(const QString& arquivo, bool somenteLeitura, const QString& contexto)
{
    static QAtomicInteger<int> contador;
    const QString nome = QStringLiteral("vex_tabela_%1").arg(contador.fetchAndAddRelaxed(1));
    try {
        m_db = abreConexao(arquivo, nome, OpcoesConexao { .somenteLeitura = somenteLeitura });
    } catch (const ErroConexao& e) {
        fechaConexao(nome);
        if (!e.aberta())
            throw ErroBanco(QStringLiteral("Não foi possível abrir a tabela %1: %2").arg(arquivo, e.causa()));
        throw ErroBanco(contexto + QStringLiteral(": ") + e.causa());
    }
    m_nome = nome;
}

ConexaoArquivo::~ConexaoArquivo()
{
    // The handle is dropped before fechaConexao so that the connection is no longer in use when it
    // is closed and removed.
    m_db = QSqlDatabase();
    fechaConexao(m_nome);
}

} // namespace vex::tabela_interno

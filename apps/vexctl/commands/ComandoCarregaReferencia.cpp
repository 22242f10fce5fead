// vexctl load-reference: replaces reference and layout tables from CSV files.
#include "Comando.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/Conexao.h"
#include "core/install/CargaReferencia.h"
#include "core/install/Instalacao.h"

#include <QDir>
#include <QFileInfo>

namespace vexctl
{

class ComandoCarregaReferencia : public Comando
{
public:
    QString nome() const override { return QStringLiteral("load-reference"); }
    QString descricao() const override
    {
        return QStringLiteral(
            "carrega as tabelas de referência de uma pasta de arquivos CSV (um por tabela)");
    }
    QString uso() const override { return QStringLiteral("load-reference [--dir PASTA] [--cp1252] ORIGEM"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }
    QStringList opcoesSemValor() const override { return { QStringLiteral("--cp1252") }; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        // Exactly one positional, the folder of CSV files.
        if (a.posicionais().size() != 1) {
            return usoErrado(ctx, a);
        }
        const QString origem = a.posicionais().first();
        // The source folder is checked before the store is opened, so a missing folder never opens
        // a connection.
        if (!QFileInfo(origem).isDir()) {
            ctx.ui.msgErro(QStringLiteral("A pasta %1 não existe.").arg(QDir::toNativeSeparators(origem)));
            return 1;
        }
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QString arquivo = vex::arquivoBanco(pasta);
        // CSV files are read as UTF-8 unless --cp1252 is given.
        const vex::CodificacaoCsv cod
            = a.tem(QStringLiteral("--cp1252")) ? vex::CodificacaoCsv::Cp1252 : vex::CodificacaoCsv::Utf8;
        const QString conexao = QStringLiteral("vexctl_referencia");
        vex::ResultadoCarga r;
        // A VexErro from opening or loading becomes r.erro, so both outcomes pass through the one
        // close and the one error report below.
        try {
            QSqlDatabase db = vex::abreConexao(arquivo, conexao, true);
            r = vex::carregaReferencias(db, origem, cod);
        } catch (const vex::VexErro& e) {
            r.erro = e.texto();
        }
        // db is local to the try block, so no copy of the connection is still alive when the named
        // connection is removed here.
        vex::fechaConexao(conexao);
        if (!r.ok()) {
            ctx.ui.msgErro(r.erro);
            return 1;
        }
        // One line per loaded table, singular only for exactly 1 row: 1 prints "linha carregada",
        // 0 or 5 print "linhas carregadas".
        for (const auto& [tabela, linhas] : r.tabelas)
            ctx.out << tabela << ": " << linhas
                    << (linhas == 1 ? " linha carregada\n" : " linhas carregadas\n");
        return 0;
    }
};

REGISTRA_COMANDO(ComandoCarregaReferencia);

} // namespace vexctl

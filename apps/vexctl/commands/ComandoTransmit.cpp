// vexctl transmit: "Transmitir Questionário via Internet". Shows the
// declaration the transmission window asks the user to tick and, only when
// it is accepted (--sim, or "s" at the terminal), starts the agency's
// transmitter beside the programs with the package's path as its one argument.
#include "Comando.h"

#include "core/common/entrega/Transmissor.h"

#include <QDir>
#include <QFileInfo>

namespace vexctl
{

class ComandoTransmit : public Comando
{
public:
    QString nome() const override { return QStringLiteral("transmit"); }
    QString descricao() const override
    {
        return QStringLiteral("entrega um pacote (.pck) ao transmissor do KORV, após a declaração");
    }
    QString uso() const override { return QStringLiteral("transmit [--dir PASTA] PACOTE [--sim|--nao]"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1)
            return usoErrado(ctx, a);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QFileInfo pacote(a.posicionais().first());
        if (!pacote.isFile()) {
            ctx.err << "vexctl transmit: arquivo não encontrado: "
                    << QDir::toNativeSeparators(pacote.filePath()) << '\n';
            return 1;
        }
        if (!ctx.ui.msgConfirmacao(vex::textosTransmissao::Declaracao)) {
            ctx.err << "vexctl transmit: declaração não aceita; nada foi transmitido\n";
            return 1;
        }
        const QString caminho = QDir::toNativeSeparators(pacote.absoluteFilePath());
        const QString erro = vex::iniciaTransmissor(vex::caminhoTransmissor(pasta), { caminho });
        if (!erro.isEmpty()) {
            ctx.ui.msgErro(erro);
            return 1;
        }
        ctx.out << "Transmissor iniciado: " << QDir::toNativeSeparators(vex::caminhoTransmissor(pasta))
                << '\n';
        return 0;
    }
};

REGISTRA_COMANDO(ComandoTransmit);

} // namespace vexctl

// vexctl receipt: "Obter Recibo de Entrega". Checks the CNPJ as the receipt
// window does and starts the agency's transmitter in receipt mode
// ("-c", year, the 14 digits, "VEXXX", "C"; with --product as vexprd asks,
// "PRDXX", "X").
#include "Comando.h"

#include "core/common/entrega/Transmissor.h"
#include "core/common/text/LFormata.h"
#include "core/company/ConstantesVexCom.h"
#include "core/product/ConstantesVexPrd.h"

#include <QDir>

namespace vexctl
{

class ComandoReceipt : public Comando
{
public:
    QString nome() const override { return QStringLiteral("receipt"); }
    QString descricao() const override
    {
        return QStringLiteral("pede ao transmissor do KORV o recibo de entrega de um CNPJ");
    }
    QString uso() const override { return QStringLiteral("receipt [--dir PASTA] CNPJ [--product]"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }
    QStringList opcoesSemValor() const override { return { QStringLiteral("--product") }; }

    // Only the digits of the argument are kept, so a punctuated CNPJ is accepted. If
    // confereCnpjRecibo returns a message, it is shown with exit 1.
    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1)
            return usoErrado(ctx, a);
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const QString cnpj = vex::SoDigitos(a.posicionais().first());
        if (const QString erro = vex::confereCnpjRecibo(cnpj); !erro.isEmpty()) {
            ctx.ui.msgErro(erro);
            return 1;
        }
        // With --product the product year, survey code and questionnaire type are used; otherwise
        // the company survey's year, code and type.
        const QStringList argumentos = a.tem(QStringLiteral("--product"))
            ? vex::argumentosRecibo(
                vex::prd::AnoPesquisa, cnpj, vex::prd::CodigoPesquisa, vex::prd::TipoQuestionario)
            : vex::argumentosRecibo(
                vex::vexcom::AnoPesquisa, cnpj, vex::vexcom::CodigoPesquisa, vex::vexcom::TipoPesquisa);
        // An empty string means the transmitter started; any text is shown as an error with exit
        // 1.
        const QString erro = vex::iniciaTransmissor(vex::caminhoTransmissor(pasta), argumentos);
        if (!erro.isEmpty()) {
            ctx.ui.msgErro(erro);
            return 1;
        }
        // On success the transmitter's path is printed with native separators.
        ctx.out << "Transmissor iniciado: " << QDir::toNativeSeparators(vex::caminhoTransmissor(pasta))
                << '\n';
        return 0;
    }
};

REGISTRA_COMANDO(ComandoReceipt);

} // namespace vexctl

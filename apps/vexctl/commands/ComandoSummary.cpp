// vexctl summary: "Resumo das Informações Econômicas das ULs" of a company:
// prints the text the window copies to the clipboard and, with --xlsx, writes
// the spreadsheet of "Copia para Excel".
#include "Comando.h"
#include "QuestionarioAberto.h"

#include "core/common/base/VexErro.h"
#include "core/company/ConstantesVexCom.h"
#include "core/company/ResumoUl.h"
#include "report/company/TrptResumoUl.h"

#include <QDateTime>

namespace vexctl
{

// Computes the unit summary in an opened questionnaire session and prints its text. It can also
// write the spreadsheet. The exit code is 1 when the session fails to open, the company has an
// error, the spreadsheet cannot be written or a VexErro is raised.
class ComandoSummary : public Comando
{
public:
    QString nome() const override { return QStringLiteral("summary"); }
    QString descricao() const override
    {
        return QStringLiteral("resumo das informações econômicas das unidades locais de uma empresa");
    }
    QString uso() const override
    {
        return QStringLiteral("summary [--dir PASTA] RAIZ_CNPJ [--xlsx ARQUIVO.xlsx]");
    }
    QStringList opcoesComValor() const override
    {
        return { QStringLiteral("--dir"), QStringLiteral("--xlsx") };
    }
    // main reads this before building the application, so this command runs under a
    // QGuiApplication on the offscreen platform instead of the core one.
    bool precisaGui() const override { return true; }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (a.posicionais().size() != 1 || !RaizValida(a.posicionais().first()))
            return usoErrado(ctx, a);
        const QString raiz = a.posicionais().first();
        QuestionarioAberto sessao(ctx);
        if (!sessao.abre(a.valor(QStringLiteral("--dir"), ctx.pastaPrograma), raiz))
            return 1;
        try {
            const vex::ResumoUl r
                = vex::CalculaResumoUl(sessao.dm().dbVexCom(), raiz, vex::vexcom::AnoPesquisa);
            // A company error is reported but does not stop the text from being printed; it only
            // makes the exit code 1 at the end.
            if (!r.erroEmpresa.isEmpty())
                ctx.ui.msgErro(r.erroEmpresa);
            ctx.out << vex::TextoResumoUl(r,
                QStringLiteral("Resumo das Informações Econômicas das Unidades Locais"),
                QDateTime::currentDateTime());
            // The spreadsheet is written after the text, so if writing it fails, the text is
            // already on the output.
            if (a.tem(QStringLiteral("--xlsx"))
                && !vex::rpt::GravaXlsxResumoUl(a.valor(QStringLiteral("--xlsx")), r, ctx.ui))
                return 1;
            return r.erroEmpresa.isEmpty() ? 0 : 1;
        } catch (const vex::VexErro& e) {
            ctx.ui.msgErro(e.texto());
            return 1;
        }
    }
};

REGISTRA_COMANDO(ComandoSummary);

} // namespace vexctl

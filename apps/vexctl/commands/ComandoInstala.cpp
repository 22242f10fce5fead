// vexctl install: creates the store of a data folder with the chosen surveys.
#include "Comando.h"

#include "core/install/Instalacao.h"

namespace vexctl
{

class ComandoInstala : public Comando
{
public:
    QString nome() const override { return QStringLiteral("install"); }
    QString descricao() const override
    {
        return QStringLiteral("instala db/vex.db com as tabelas das pesquisas e os dados de referência");
    }
    QString uso() const override { return QStringLiteral("install [--dir PASTA] [--company] [--product]"); }

    QStringList opcoesComValor() const override { return { QStringLiteral("--dir") }; }
    QStringList opcoesSemValor() const override
    {
        return { QStringLiteral("--company"), QStringLiteral("--product") };
    }

    int executa(const Argumentos& a, Contexto& ctx) override
    {
        if (!a.posicionais().isEmpty()) {
            return usoErrado(ctx, a);
        }
        // With neither flag op keeps its default surveys; giving either one sets both explicitly,
        // so --company alone turns the product survey off.
        vex::OpcoesInstalacao op;
        const bool empresa = a.tem(QStringLiteral("--company"));
        const bool produto = a.tem(QStringLiteral("--product"));
        if (empresa || produto) {
            op.empresa = empresa;
            op.produto = produto;
        }
        const QString pasta = a.valor(QStringLiteral("--dir"), ctx.pastaPrograma);
        const vex::RelatorioInstalacao r = vex::instala(pasta, op, ctx.ui);
        // The loaded tables are printed whatever the outcome, including before a failure.
        for (const auto& [tabela, linhas] : r.carregadas)
            ctx.out << tabela << ": " << linhas
                    << (linhas == 1 ? " linha carregada\n" : " linhas carregadas\n");
        // Instalada and NadaAFazer exit 0; Incompleta and Falhou break to the exit 1 below, which
        // also covers any other value.
        switch (r.resultado) {
        case vex::ResultadoInstalacao::Instalada:
        case vex::ResultadoInstalacao::NadaAFazer:
            return 0;
        case vex::ResultadoInstalacao::Incompleta:
        case vex::ResultadoInstalacao::Falhou:
            break;
        }
        return 1;
    }
};

REGISTRA_COMANDO(ComandoInstala);

} // namespace vexctl

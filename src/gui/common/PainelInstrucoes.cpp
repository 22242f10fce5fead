/*
 * Builds the fixed instructions page as one vertical layout. It holds a large title and numbered
 * steps, then headed sections of wrapped paragraphs, from top to bottom. Only the survey year
 * varies, and it goes into the remark on the civil year. The labels are created without a parent
 * and become children of the panel when they are added to its layout.
 */
#include "gui/common/PainelInstrucoes.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vex
{

namespace
{

// Heading label: bold, at the given point size and in the page's dark blue; it gets its parent
// from the layout that receives it.
QLabel* titulo(const QString& texto, int pontos)
{
    auto* l = new QLabel(texto);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(pontos);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #1f3f7a;"));
    return l;
}

// Paragraph label, indented 14 pixels so it sits under its heading and wrapping to the panel's
// width.
QLabel* paragrafo(const QString& texto)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    l->setContentsMargins(14, 0, 0, 0);
    return l;
}

} // namespace

PainelInstrucoes::PainelInstrucoes(const QString& anoPesquisa, QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("PainelInstrucoes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(6);

    // Each section heading gets 10 pixels of space above it and an 11-point font, below the
    // 15-point page title.
    auto secao = [layout](const QString& texto) {
        layout->addSpacing(10);
        layout->addWidget(titulo(texto, 11));
    };

    layout->addWidget(titulo(QStringLiteral("Instruções de Preenchimento"), 15));
    layout->addSpacing(6);
    for (const QString& t :
        { QStringLiteral("1. Selecione, seqüencialmente, cada capítulo para preenchimento"),
            QStringLiteral("2. Preencha todos os dados relativos à empresa e unidade local."),
            QStringLiteral("3. Certifique-se de que não houve erros ou omissões de preenchimento"),
            QStringLiteral("4. Caso haja dúvidas no preenchimento de cada capítulo, consulte o Ajuda.") })
        layout->addWidget(paragrafo(t));

    secao(QStringLiteral("Observações"));
    // %1 takes anoPesquisa exactly as given; an empty year leaves a gap in the sentence.
    layout->addWidget(paragrafo(QStringLiteral(
        "As informações devem referir-se ao ano civil de %1. Os valores devem ser informados em "
        "reais, sem centavos.")
                                    .arg(anoPesquisa)));
    layout->addWidget(paragrafo(QStringLiteral(
        "Os dados são gravados automaticamente a cada mudança de capítulo e ao fechar o questionário.")));

    secao(QStringLiteral("Dicas de Utilização"));
    for (const QString& t : { QStringLiteral("Use a tecla Enter ou Tab para passar ao campo seguinte."),
             QStringLiteral(
                 "Clique com o botão direito do mouse sobre um campo para desfazer, recortar, copiar, colar "
                 "ou excluir o seu conteúdo."),
             QStringLiteral("Pressione F1 sobre o índice de capítulos para abrir a Ajuda.") })
        layout->addWidget(paragrafo(t));

    secao(QStringLiteral("Impressão do Questionário"));
    layout->addWidget(paragrafo(QStringLiteral("Arquivo / Imprimir / Questionário Preenchido...")));

    secao(QStringLiteral("Verificar Pendências"));
    layout->addWidget(paragrafo(QStringLiteral("O comando Verificar Pendências, do menu Arquivo, confere a "
                                               "consistência das informações e apresenta a "
                                               "Lista de Erros. Cada erro deve ser corrigido, confirmado ou "
                                               "justificado antes de gravar o questionário "
                                               "para envio ao KORV.")));
    // The stretch takes up spare height, so the text stays at the top instead of spreading out
    // when the panel is taller than its content.
    layout->addStretch(1);
}

} // namespace vex

// Form framework: the cursor stack, the hourglass around window construction,
// the frame's background and logo, and the scroll box that reports positions.
#include "core/common/base/VexErro.h"
#include "gui/common/TFormBase.h"
#include "gui/common/TFormFrame.h"
#include "gui/common/TScrollBoxPlus.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

// The cursor the application shows over its windows (none: widgets' own).
Qt::CursorShape cursorVisivel()
{
    // With no override set, the function answers Qt::ArrowCursor, so "no override" and "arrow"
    // read as the same visible state here.
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

// Tells an empty override apart from an explicit arrow, which cursorVisivel cannot do; the tests
// use it to show that the stack's base entry leaves no override behind.
bool haSobreposicao()
{
    return QGuiApplication::overrideCursor() != nullptr;
}

// Records, inside its own constructor, the cursor shown while TFormBase::Cria is building it; with
// criaOutra it also builds and deletes a second instance through Cria, nesting one construction
// inside another.
struct FormaObservadora : vex::TFormBase {
    Qt::CursorShape visto;
    explicit FormaObservadora(bool criaOutra = false)
    {
        // Read before the nested Cria runs, so it holds the cursor set by the outer construction.
        visto = cursorVisivel();
        if (criaOutra)
            delete vex::TFormBase::Cria<FormaObservadora>();
    }
};

// Throws from its constructor so a test can check what Cria leaves on the cursor stack when
// construction fails.
struct FormaQueFalha : vex::TFormFrm {
    FormaQueFalha() { throw vex::VexErro(QStringLiteral("falhou")); }
};

} // namespace

TEST(TCursorStack, EmpilhaDesempilhaEPisoDeUmaEntrada)
{
    // The stack is a single shared instance, so each test must hand it back with exactly one
    // entry.
    auto& pilha = vex::TCursorStack::Instancia();
    // The base entry is the arrow; every test below starts from and returns to this state.
    ASSERT_EQ(pilha.Quantidade(), 1);

    // Popping the only entry keeps it and shows it.
    EXPECT_EQ(pilha.Desempilha(), Qt::ArrowCursor);
    EXPECT_EQ(pilha.Quantidade(), 1);
    EXPECT_FALSE(haSobreposicao());

    // Empilha shows the pushed shape; Desempilha returns the shape left on top: with Arrow, Wait,
    // Hand, two pops give Wait then Arrow.
    pilha.Empilha(Qt::WaitCursor);
    pilha.Empilha(Qt::PointingHandCursor);
    EXPECT_EQ(cursorVisivel(), Qt::PointingHandCursor);
    EXPECT_EQ(pilha.Desempilha(), Qt::WaitCursor);
    EXPECT_EQ(cursorVisivel(), Qt::WaitCursor);
    EXPECT_EQ(pilha.Desempilha(), Qt::ArrowCursor);
    // Back at the single base entry, the override is cleared rather than set to the arrow.
    EXPECT_FALSE(haSobreposicao());
}

TEST(TCursorStack, NaoPassaDeVinteEUmaEntradas)
{
    auto& pilha = vex::TCursorStack::Instancia();
    // Fills the stack up to Maximo; the count check after the throw shows that Maximo is 21.
    while (pilha.Quantidade() < vex::TCursorStack::Maximo)
        pilha.Empilha(Qt::WaitCursor);
    // A push past the limit throws and changes nothing: the count stays 21 and the top stays
    // WaitCursor, not CrossCursor.
    EXPECT_THROW(pilha.Empilha(Qt::CrossCursor), vex::ErroInterno);
    EXPECT_EQ(pilha.Quantidade(), 21);
    EXPECT_EQ(pilha.Topo(), Qt::WaitCursor);
    // Pops back to the base entry so that later tests find the single-entry state.
    while (pilha.Quantidade() > 1)
        pilha.Desempilha();
    EXPECT_FALSE(haSobreposicao());
}

TEST(TFormBase, AmpulhetaDuranteAConstrucaoTambemAninhada)
{
    auto& pilha = vex::TCursorStack::Instancia();
    pilha.Empilha(Qt::PointingHandCursor); // what was shown before both windows

    // criaOutra runs a second Cria inside the first constructor; afterwards the hand cursor shows
    // again and the count is 2 (base plus hand), so the two constructions together leave no extra
    // entry.
    std::unique_ptr<FormaObservadora> forma(vex::TFormBase::Cria<FormaObservadora>(true));
    EXPECT_EQ(forma->visto, Qt::WaitCursor);
    EXPECT_EQ(cursorVisivel(), Qt::PointingHandCursor);
    EXPECT_EQ(pilha.Quantidade(), 2);

    // Removes the hand cursor pushed above, returning the stack to its base entry.
    pilha.Desempilha();
}

TEST(TFormBase, AmpulhetaSaiTambemQuandoAConstrucaoFalha)
{
    auto& pilha = vex::TCursorStack::Instancia();
    // Cria lets the constructor's exception through, and the checks below show that its hourglass
    // entry is popped anyway.
    EXPECT_THROW(vex::TFormBase::Cria<FormaQueFalha>(), vex::VexErro);
    EXPECT_EQ(pilha.Quantidade(), 1);
    EXPECT_FALSE(haSobreposicao());
}

TEST(TFormFrame, PosicoesDoLogo)
{
    // Area 400x300, logo 100x50, margins 10: right x = 400-100-10 = 290, bottom y = 300-50-10 =
    // 240; mode 0 and an unknown mode (7) centre it at (400-100)/2 = 150, (300-50)/2 = 125.
    const QRect area(0, 0, 400, 300);
    const QSize logo(100, 50);
    const struct {
        int modo;
        QPoint esperado;
    } casos[] = { { 1, { 10, 10 } }, { 2, { 290, 10 } }, { 3, { 10, 240 } }, { 4, { 290, 240 } },
        { 0, { 150, 125 } }, { 7, { 150, 125 } } };
    for (const auto& c : casos)
        EXPECT_EQ(vex::PosicaoLogo(area, logo, c.modo, 10, 10), c.esperado) << "modo " << c.modo;
}

TEST(TFormFrame, FundoLadrilhadoELogoCombinadoPorE)
{
    vex::FundoMdi fundo;
    // A 2x2 tile whose only red pixel is (0,0): tiled from the origin, red falls where x and y are
    // both even, such as (4,6), while (5,6) gets the fill colour.
    QImage ladrilho(2, 2, QImage::Format_RGB32);
    ladrilho.fill(QColor(0x40, 0x80, 0xc0));
    ladrilho.setPixelColor(0, 0, QColor(0xff, 0x00, 0x00));
    fundo.Fundo = ladrilho;
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::white);
    // The logo is white except at (1,1); ANDing white (0xff per channel) leaves the background as
    // it was, so only (1,1) changes the frame.
    logo.setPixelColor(1, 1, QColor(0xff, 0x0f, 0xf0));
    fundo.Logo = logo;
    // Mode 1 with margins 10 places the logo's corner at (10,10), as PosicaoLogo gives.
    fundo.ModoLogo = 1;
    fundo.MargemH = 10;
    fundo.MargemV = 10;

    const QImage quadro = fundo.Desenha(QSize(40, 30));
    EXPECT_EQ(quadro.pixelColor(4, 6), QColor(0xff, 0x00, 0x00)); // tiled from the corner
    EXPECT_EQ(quadro.pixelColor(5, 6), QColor(0x40, 0x80, 0xc0));
    // Logo at (10, 10): its pixel (1, 1) AND-ed with the tile, its white parts vanish.
    EXPECT_EQ(quadro.pixelColor(11, 11), QColor(0x40 & 0xff, 0x80 & 0x0f, 0xc0 & 0xf0));
    // (12,12) lies under the logo's white and has even coordinates, so it keeps the tile's red.
    EXPECT_EQ(quadro.pixelColor(12, 12), QColor(0xff, 0x00, 0x00));
    EXPECT_EQ(quadro.pixelColor(13, 12), QColor(0x40, 0x80, 0xc0));

    // With no tile and no logo, the whole frame is filled with Cor.
    fundo.Fundo = QImage();
    fundo.Cor = QColor(0x11, 0x22, 0x33);
    fundo.Logo = QImage();
    EXPECT_EQ(fundo.Desenha(QSize(8, 8)).pixelColor(7, 7), QColor(0x11, 0x22, 0x33));
}

TEST(TScrollBoxPlus, InformaPosicoesEArrastaOsFilhosLigados)
{
    vex::TScrollBoxPlus caixa;
    // A 100x100 view over 500x400 content, so both bars have room to move.
    caixa.resize(100, 100);
    auto* conteudo = new QWidget;
    conteudo->setFixedSize(500, 400);
    caixa.setWidget(conteudo);
    QWidget cabecalho;
    auto* titulo = new QWidget(&cabecalho);
    titulo->move(5, 0);
    QWidget lateral;
    auto* linha = new QWidget(&lateral);
    linha->move(0, 7);
    // Linked controls: the children of the horizontal one shift left by the horizontal offset, and
    // those of the vertical one shift up by the vertical offset.
    caixa.DefineHorzScrollControl(&cabecalho);
    caixa.DefineVertScrollControl(&lateral);
    caixa.show();

    QSignalSpy horizontal(&caixa, &vex::TScrollBoxPlus::OnHScroll);
    QSignalSpy vertical(&caixa, &vex::TScrollBoxPlus::OnVScroll);
    caixa.horizontalScrollBar()->setValue(30);
    caixa.verticalScrollBar()->setValue(20);
    caixa.horizontalScrollBar()->setValue(30); // no change, no report
    caixa.horizontalScrollBar()->setValue(10);

    // Two horizontal reports, 30 and 10; setting 30 a second time adds none.
    ASSERT_EQ(horizontal.count(), 2);
    EXPECT_EQ(horizontal.at(0).at(0).toInt(), 30);
    EXPECT_EQ(horizontal.at(1).at(0).toInt(), 10);
    ASSERT_EQ(vertical.count(), 1);
    EXPECT_EQ(vertical.at(0).at(0).toInt(), 20);
    // titulo started at x 5 and the bar now stands at 10, giving 5-10 = -5: the offset is applied
    // to the original position, not added up over 30 and then 10.
    EXPECT_EQ(titulo->pos(), QPoint(5 - 10, 0));
    EXPECT_EQ(linha->pos(), QPoint(0, 7 - 20));
}

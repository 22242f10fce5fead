#pragma once
// The main frame of a program: a main window whose MDI area paints the
// frame's background (a tiled picture or a plain colour) with a logo at one
// of five positions. Tool bars, docked panels and the status bar lie outside
// the MDI area, so the drawing stays clear of them.
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QPainter>
#include <functional>

namespace vex
{

// Where a logo of size logo goes inside area: modo 1 top-left, 2 top-right,
// 3 bottom-left, 4 bottom-right (margins from the edges), anything else centred.
QPoint PosicaoLogo(const QRect& area, const QSize& logo, int modo, int margemH, int margemV);

// The MDI area of the frame; paints the background described by its frame.
class FundoMdi : public QMdiArea
{
    Q_OBJECT
public:
    explicit FundoMdi(QWidget* pai = nullptr)
        : QMdiArea(pai)
    {
    }

    QImage Fundo; // tiled from the top-left corner; null: plain colour
    QColor Cor = QColor(0x80, 0x80, 0x80);
    QImage Logo; // null: no logo
    int ModoLogo = 0;
    int MargemH = 10;
    int MargemV = 10;
    // Logo drawn AND-ed with the background: white parts of the logo vanish.
    QPainter::CompositionMode Operacao = QPainter::RasterOp_SourceAndDestination;
    // Runs last, over the finished background.
    std::function<void(QPainter&, const QRect&)> AoPintar;

    // Draws the background of area onto an image of that size.
    QImage Desenha(const QSize& tamanho) const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TFormFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormFrame(QWidget* pai = nullptr);

    FundoMdi* Area() const { return m_area; }
    void DefineFundo(const QImage& fundo);
    void DefineCor(const QColor& cor);
    void DefineLogo(const QImage& logo, int modo);
    void DefineMargens(int horizontal, int vertical);

private:
    FundoMdi* m_area;
};

} // namespace vex

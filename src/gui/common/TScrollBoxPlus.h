#pragma once
// A scroll area that reports its scroll positions and can drag along the
// children of two linked containers (a header row that follows the
// horizontal scrolling, a side column that follows the vertical one).
#include <QPointer>
#include <QScrollArea>

namespace vex
{

class TScrollBoxPlus : public QScrollArea
{
    Q_OBJECT
public:
    explicit TScrollBoxPlus(QWidget* pai = nullptr);

    // Containers whose children move by the scrolled distance (nullptr: none).
    void DefineHorzScrollControl(QWidget* c) { m_horz = c; }
    void DefineVertScrollControl(QWidget* c) { m_vert = c; }
    QWidget* HorzScrollControl() const { return m_horz; }
    QWidget* VertScrollControl() const { return m_vert; }

signals:
    // The horizontal / vertical position changed to posicao.
    void OnHScroll(int posicao);
    void OnVScroll(int posicao);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void confere(Qt::Orientation direcao);

    QPointer<QWidget> m_horz;
    QPointer<QWidget> m_vert;
    int m_ultimoH = 0;
    int m_ultimoV = 0;
};

} // namespace vex

#pragma once
// The local-unit list of Part III: the company's productive units with their
// CNAE, "&Incluir" (the inclusion dialog, then the register) and "&Excluir".
// The current row is the unit chapters I, J, K and the remarks show; a double
// click opens chapter I of that unit.
#include "gui/company/RegistroTelas.h"

#include <QWidget>

class QPushButton;
class QTableView;

namespace vex
{

class ModeloDataset;

class TmdicUL : public QWidget, public ITelaCapitulo
{
    Q_OBJECT
public:
    explicit TmdicUL(const ContextoTela& ctx, QWidget* pai = nullptr);

    QWidget* PrimeiroCampo() override;
    // Remembers the current unit for the next visit.
    void AoFechar() override;

    // "&Incluir": the inclusion dialog for the company root, then the register.
    void Incluir();
    // "&Excluir" on the current row.
    void Excluir();
    // Opens chapter I of the current unit.
    void AbreUnidade();

    QTableView* Grade() const { return m_grade; }
    QPushButton* BotaoIncluir() const { return m_incluir; }
    QPushButton* BotaoExcluir() const { return m_excluir; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void defineBotoes();
    void segueLinha();

    ContextoTela m_ctx;
    QTableView* m_grade;
    ModeloDataset* m_modelo;
    QPushButton* m_incluir;
    QPushButton* m_excluir;
    bool m_seguindo = false;
};

// Factory for the navigator's table.
QWidget* CriaTmdicUL(const ContextoTela& ctx);

} // namespace vex

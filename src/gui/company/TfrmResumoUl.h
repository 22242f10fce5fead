#pragma once
// "Resumo das Informações Econômicas das Unidades Locais": the local units'
// economic summary of the open questionnaire in a grid (three header rows,
// the units, their totals with chapter H, the company), with its print, the
// clipboard text and the spreadsheet file ("Copia para Excel", .xlsx).
#include "core/company/ResumoUl.h"

#include <QDateTime>
#include <QDialog>
#include <functional>

class QLabel;
class QTableWidget;
class QToolButton;

namespace vex
{

class IInteracao;
namespace rpt
{
class Trpt00;
}

class TfrmResumoUl : public QDialog
{
    Q_OBJECT
public:
    // Builds the grid for the company raiz (errors shown through ui).
    TfrmResumoUl(const QSqlDatabase& db, const QString& raiz, const QString& ano, IInteracao& ui,
        QWidget* pai = nullptr);
    ~TfrmResumoUl() override;

    // What "Imprime Relatório" does with the built report.
    void DefineImpressao(std::function<void(rpt::Trpt00&)> imprimir) { m_imprimir = std::move(imprimir); }

    void Imprime();
    // "Copia para Excel": asks for the file; false when cancelled or failed.
    bool CopiaExcel();
    void CopiaAreaTransferencia();

    const ResumoUl& Resumo() const { return m_r; }
    QTableWidget* Grade() const { return m_grade; }
    QLabel* Rotulo(const char* nome) const;
    QToolButton* Botao(const char* nome) const;

private:
    void preenche();

    IInteracao& m_ui;
    ResumoUl m_r;
    QDateTime m_momento;
    QTableWidget* m_grade;
    std::function<void(rpt::Trpt00&)> m_imprimir;
};

} // namespace vex

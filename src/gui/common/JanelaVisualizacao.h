#pragma once
// The preview of a print: its pages as they go to paper, with "Imprimir"
// (the copies chosen before, each its own job, when a printer is installed)
// and "Salvar PDF" (one copy, through the temporary-file writer, so the form
// can be kept without a printer).
#include "report/common/Trpt00.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QPrinter;
class QPrintPreviewWidget;

namespace vex
{

class IInteracao;

class JanelaVisualizacao : public QDialog
{
    Q_OBJECT
public:
    // paginas: the reports of the print in order, alive while the window is.
    JanelaVisualizacao(
        std::vector<rpt::Trpt00*> paginas, IInteracao& ui, const QString& titulo, QWidget* pai = nullptr);
    ~JanelaVisualizacao() override;

    // What "Imprimir" does; without one the button stays disabled (no printer).
    void DefineImpressao(std::function<void()> imprimir);

    // "Salvar PDF": asks for the file and writes it; false when cancelled or failed.
    bool SalvarPdf();

    QPrintPreviewWidget* Visualizacao() const { return m_visualizacao; }
    QAction* AcaoImprimir() const { return m_imprimir; }
    QAction* AcaoSalvarPdf() const { return m_salvar; }
    int Paginas() const;

private:
    std::vector<rpt::Trpt00*> m_paginas;
    IInteracao& m_ui;
    QString m_titulo;
    std::unique_ptr<QPrinter> m_impressora; // the preview's device
    QPrintPreviewWidget* m_visualizacao;
    QAction* m_imprimir;
    QAction* m_salvar;
    std::function<void()> m_aoImprimir;
};

} // namespace vex

// The main window's library as the start-up loads it, once the login is on the screen.
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "finance/changecalculator.h"
#include "forms/baseform.h"
#include "platform/windows.h"
#include "products/productwindow.h"

extern "C" MainWindowHost* varnelCreateMainWindow()
{
    FunctionKeyWindows::changeCalculator = [](QWidget* owner) { Windows::open<TfrmCalculaTroco>(owner); };
    FunctionKeyWindows::productQuery = [](QWidget* owner) { Windows::open<TfrmConsultaProdutos>(owner); };
    TF_Captcha::create();
    return new TfrmPincipal;
}

extern "C" void varnelEndMainWindow(MainWindowHost* main)
{
    delete main;
    delete TF_Captcha::instance();
}

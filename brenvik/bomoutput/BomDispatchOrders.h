#pragma once
// The report window's dispatch and copy orders: the recipient and send-type choices and
// the two order buttons with the order check.

class frmReportBOM;
struct BrenvikState;

namespace bomoutput {

// Connects the recipient boxes, the send-type box and CmSendOrder to the handlers below.
void connectDispatchOrders(BrenvikState& state, frmReportBOM& window);

// A recipient chosen in CBPlotSendTo(index) (area as ui::ComboArea; the drop-down button does nothing):
// the header names it, its address fills the tab's five labels ("Keine Adressangabe" when
// unknown); index 0 lists its send types, index 1 enables the plot-dispatch order.
void CBPlotSendToClick(BrenvikState& state, frmReportBOM& window, int index, int area);
// A send type chosen: shown whole; its format word enables the dispatch order, or is told
// as unsupported and disables it.
void CBSendTypeClick(BrenvikState& state, frmReportBOM& window, int area);
// CmSendOrder(index): 0 a dispatch order to the chosen recipient and send type (both
// required, the send type checked again), 1 a copy order; the protocol is offered in the
// order check and deleted unless released.
void CmSendOrderClick(BrenvikState& state, frmReportBOM& window, int index);

}  // namespace bomoutput

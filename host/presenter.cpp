#include "host/presenter.h"

#include "host/headless/headless_presenter.h"

std::unique_ptr<Qv_Host_Presenter> Qv_Host_Make_Presenter(Qv_Host_Presenter_Kind kind) {
  switch (kind) {
    case Qv_Host_Presenter_Kind::Headless: return std::make_unique<Qv_Host_Headless_Presenter>();
  }
  return std::make_unique<Qv_Host_Headless_Presenter>();
}

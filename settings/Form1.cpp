#include "settings/Form1.h"

bool Form1::Form1_Create() {
    Show();
    return false;
}

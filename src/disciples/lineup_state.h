// Whether a disciple stands in the lineup: both generations of disciples say it so.
#pragma once

enum class 上阵情况 { 未上阵, 已上阵 };

# Every picture compiled into the program: one SVG per slot or group of frames.
set(VELMORA_PICTURES
  Image10.svg Image11.svg Image13_0.svg Image13_1.svg Image13_2.svg Image15_0.svg Image15_1.svg Image15_2.svg
  Image15_3.svg Image16_2.svg Image17.svg Image19.svg Image2.svg Image20_0.svg Image20_1.svg Image20_10.svg
  Image20_11.svg Image20_12.svg Image20_13.svg Image20_14.svg Image20_15.svg Image20_16.svg Image20_17.svg
  Image20_18.svg Image20_19.svg Image20_2.svg Image20_20.svg Image20_21.svg Image20_22.svg Image20_23.svg
  Image20_4.svg Image20_5.svg Image20_6.svg Image20_7.svg Image20_8.svg Image20_9.svg Image20_98.svg
  Image20_99.svg Image21.svg Image26_1.svg Image26_11.svg Image26_2.svg Image26_3.svg Image26_4.svg
  Image26_5.svg Image26_6.svg Image26_7.svg Image26_8.svg Image26_9.svg Image28.svg Image29.svg Image3.svg
  Image30_0.svg Image30_1.svg Image31_0.svg Image31_1.svg Image32_0.svg Image32_1.svg Image33_0.svg
  Image33_1.svg Image34_0.svg Image34_1.svg Image36_0.svg Image36_1.svg Image36_10.svg Image36_2.svg
  Image36_3.svg Image36_4.svg Image36_5.svg Image36_6.svg Image36_7.svg Image36_8.svg Image36_9.svg
  Image37_0.svg Image37_1.svg Image37_10.svg Image37_11.svg Image37_12.svg Image37_13.svg Image37_14.svg
  Image37_15.svg Image37_2.svg Image37_3.svg Image37_4.svg Image37_5.svg Image37_6.svg Image37_7.svg
  Image37_8.svg Image37_9.svg Image4.svg Image41_0.svg Image41_1.svg Image41_2.svg Image41_3.svg Image41_4.svg
  Image41_6.svg Image41_7.svg Image42.svg Image43.svg Image44.svg Image45_0.svg Image45_1.svg Image46_1.svg
  Image46_2.svg Image46_3.svg Image47_0.svg Image47_1.svg Image49_0.svg Image49_1.svg Image49_2.svg
  Image49_3.svg Image49_4.svg Image49_5.svg Image5.svg Image53_0.svg Image53_1.svg Image53_11.svg
  Image53_12.svg Image53_2.svg Image53_3.svg Image53_4.svg Image53_5.svg Image53_6.svg Image53_7.svg
  Image53_8.svg Image53_9.svg Image54.svg Image55.svg Image57_0.svg Image57_1.svg Image58.svg Image59.svg
  Image60.svg Image61_1.svg Image62.svg Image63.svg Image65_0.svg Image65_1.svg Image65_2.svg Image65_3.svg
  Image67_1.svg Image68_0.svg Image68_1.svg Image68_10.svg Image68_2.svg Image68_3.svg Image68_4.svg
  Image68_5.svg Image68_6.svg Image68_7.svg Image68_8.svg Image68_9.svg Image69_0.svg Image69_1.svg
  Image69_2.svg Image70_0.svg Image70_1.svg Image70_2.svg Image70_3.svg Image70_4.svg Image70_5.svg
  Image70_8.svg Image71_0.svg Image71_1.svg Image73_0.svg Image73_1.svg Image74_0.svg Image74_1.svg
  Image76_0.svg Image76_1.svg Image78_0.svg Image78_1.svg Image8_0.svg Image8_1.svg Option1_0.svg Option1_1.svg
  Option1_2.svg Option1_3.svg Option1_4.svg Option1_5.svg Option1_6.svg Option1_7.svg Option1_8.svg
  Option1_9.svg Picture1.svg Picture12.svg Picture13.svg velmora-icon.svg velmora-pointer.svg
  velmora-symbol.svg)
list(TRANSFORM VELMORA_PICTURES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

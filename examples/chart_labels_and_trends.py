"""Walks the road of chart labels and error-bar sources that a script reaches by itself: a data
label made for a point, placed, given its own text and told what to show, and the data sources of
custom error-bar values chosen per side."""
import zelkor.zeduva as z

charts = z.charts

label = charts.DataLabel(None)
label.x, label.y, label.width, label.height = 10, 20, 60, 15
print("label at", label.x, label.y, "to", label.right, label.bottom, "shown:", label.is_visible)

label.add_text_frame_for_overriding("Peak of the year")
print("text", label.get_actual_label_text())

shows = label.data_label_format
shows.show_value, shows.show_series_name, shows.separator = True, True, " / "
shows.position = charts.LegendDataLabelPosition.OUTSIDE_END
print("shows value and series name:", shows.show_value, shows.show_series_name, repr(shows.separator),
      shows.position.name)

label.hide()
print("shown after hiding:", label.is_visible)

sources = charts.DataSourceTypeForErrorBarsCustomValues()
sources.data_source_type_for_y_plus_values = charts.DataSourceType.DOUBLE_LITERALS
sources.data_source_type_for_y_minus_values = charts.DataSourceType.STRING_LITERALS
print("error bar sources", sources.data_source_type_for_y_plus_values.name,
      sources.data_source_type_for_y_minus_values.name, sources.data_source_type_for_x_plus_values.name)

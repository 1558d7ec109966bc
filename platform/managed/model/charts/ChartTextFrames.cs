using System.Collections.Generic;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>A chart's own text frames: the text frames that override the texts of its title,
    /// its axes' titles, its points' data labels and its trend lines, where one was added. They are
    /// read where they were made, so that the look makes none of the chart's parts (its data above
    /// all, which a chart made with sample data fills on first read).</summary>
    public partial class Chart
    {
        internal IEnumerable<ITextFrame> OwnTextFrames()
        {
            var frames = new List<ITextFrame>();
            if (chartTitle?.TextFrameForOverriding is ITextFrame title) frames.Add(title);
            if (axes != null) frames.AddRange(axes.TitleFrames());
            foreach (var series in chartData?.SeriesList.OfType<ChartSeries>() ?? Enumerable.Empty<ChartSeries>())
                frames.AddRange(series.OwnTextFrames());
            return frames;
        }

        /// <summary>The shapes drawn over the chart, where there are any.</summary>
        internal IEnumerable<IShape> OwnUserShapes => userShapes?.Shapes.Cast<IShape>() ?? Enumerable.Empty<IShape>();

        /// <summary>The group of the shapes drawn over the chart where it is made, else null.</summary>
        internal IShape UserShapesMade => userShapes;
    }

    public partial class AxesManager
    {
        internal IEnumerable<ITextFrame> TitleFrames() =>
            new[] { horizontal, vertical, secondaryHorizontal, secondaryVertical, series }
                .Select(axis => axis?.TitleFrame).Where(frame => frame != null);
    }

    public partial class Axis
    {
        internal ITextFrame TitleFrame => title?.TextFrameForOverriding;
    }
}

using System.Globalization;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One segment of a geometry path: its command and the coordinates it was drawn with, in the
    /// order the drawing call took them.
    /// </summary>
    public partial class PathSegment : IPathSegment
    {
        public PathSegment() : this(PathCommandType.CLOSE, new float[0])
        {
        }

        public PathSegment(PathCommandType command, float[] values)
        {
            PathCommand = command;
            SegmentData = values ?? new float[0];
        }

        public PathCommandType PathCommand { get; }

        public float[] SegmentData { get; }

        public override string ToString() =>
            PathCommand + "(" + string.Join(",", SegmentData.Select(v => v.ToString(CultureInfo.InvariantCulture))) + ")";
    }
}

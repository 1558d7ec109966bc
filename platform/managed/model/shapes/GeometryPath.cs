using System.Collections.Generic;
using System.Drawing;
using System.Globalization;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One path of a custom geometry: the segments it was given, in order. A call with an index
    /// inserts its segment there instead of appending it; RemoveAt takes a segment out.
    /// </summary>
    public partial class GeometryPath : IGeometryPath, IPart
    {
        /// <summary>The shape the path was given to, or null for one made on its own.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private readonly List<PathSegment> segments = new List<PathSegment>();

        public GeometryPath()
        {
            FillMode = PathFillModeType.NORMAL;
            Stroke = true;
        }

        public PathFillModeType FillMode { get; set; }

        public bool Stroke { get; set; }

        public IPathSegment[] PathData => segments.ToArray<IPathSegment>();

        public void MoveTo(PointF point) => Add(PathCommandType.MOVE_TO, null, point.X, point.Y);

        public void MoveTo(float x, float y) => Add(PathCommandType.MOVE_TO, null, x, y);

        public void LineTo(PointF point) => Add(PathCommandType.LINE_TO, null, point.X, point.Y);

        public void LineTo(float x, float y) => Add(PathCommandType.LINE_TO, null, x, y);

        public void LineTo(PointF point, uint index) => Add(PathCommandType.LINE_TO, index, point.X, point.Y);

        public void LineTo(float x, float y, uint index) => Add(PathCommandType.LINE_TO, index, x, y);

        public void CubicBezierTo(PointF point1, PointF point2, PointF point3) =>
            Add(PathCommandType.CUBIC_BEZIER_TO, null, point1.X, point1.Y, point2.X, point2.Y, point3.X, point3.Y);

        public void CubicBezierTo(float x1, float y1, float x2, float y2, float x3, float y3) =>
            Add(PathCommandType.CUBIC_BEZIER_TO, null, x1, y1, x2, y2, x3, y3);

        public void CubicBezierTo(PointF point1, PointF point2, PointF point3, uint index) =>
            Add(PathCommandType.CUBIC_BEZIER_TO, index, point1.X, point1.Y, point2.X, point2.Y, point3.X, point3.Y);

        public void CubicBezierTo(float x1, float y1, float x2, float y2, float x3, float y3, uint index) =>
            Add(PathCommandType.CUBIC_BEZIER_TO, index, x1, y1, x2, y2, x3, y3);

        public void QuadraticBezierTo(PointF point1, PointF point2) =>
            Add(PathCommandType.QUAD_BEZIER_TO, null, point1.X, point1.Y, point2.X, point2.Y);

        public void QuadraticBezierTo(float x1, float y1, float x2, float y2) =>
            Add(PathCommandType.QUAD_BEZIER_TO, null, x1, y1, x2, y2);

        public void QuadraticBezierTo(PointF point1, PointF point2, uint index) =>
            Add(PathCommandType.QUAD_BEZIER_TO, index, point1.X, point1.Y, point2.X, point2.Y);

        public void QuadraticBezierTo(float x1, float y1, float x2, float y2, uint index) =>
            Add(PathCommandType.QUAD_BEZIER_TO, index, x1, y1, x2, y2);

        public void ArcTo(float width, float heigth, float startAngle, float sweepAngle) =>
            Add(PathCommandType.ARC_TO, null, width, heigth, startAngle, sweepAngle);

        public void CloseFigure() => Add(PathCommandType.CLOSE, null);

        public void RemoveAt(int index) => segments.RemoveAt(index);

        /// <summary>The path's segments as text, one "COMMAND(values)" each, in order.</summary>
        public override string ToString() => string.Join(" ", segments);

        private void Add(PathCommandType command, uint? index, params float[] values)
        {
            var segment = new PathSegment(command, values);
            if (index is uint at) segments.Insert(checked((int)at), segment);
            else segments.Add(segment);
        }
    }
}

using System.Drawing;

namespace Zelkor.Zeduva.Animation
{
    /// <summary>
    /// The hand-written part of a motion path: adding or inserting a command makes it from the
    /// command type, its points, their type and whether the coordinates are relative, and puts it
    /// in the path. The rest (removing, clearing, counting, item access) is the generated list's.
    /// </summary>
    public partial class MotionPath
    {
        public IMotionCmdPath Add(MotionCommandPathType type, PointF[] pts, MotionPathPointsType pts_type, bool b_relative_coord)
        {
            var command = Command(type, pts, pts_type, b_relative_coord);
            Add(command);
            return command;
        }

        /// <summary>An index outside 0 to Count is refused by the list.</summary>
        public void Insert(int index, MotionCommandPathType type, PointF[] pts, MotionPathPointsType pts_type, bool b_relative_coord) =>
            Insert(index, Command(type, pts, pts_type, b_relative_coord));

        private static MotionCmdPath Command(MotionCommandPathType type, PointF[] pts, MotionPathPointsType pointsType, bool relative) =>
            new MotionCmdPath { CommandType = type, Points = pts, PointsType = pointsType, IsRelative = relative };
    }
}

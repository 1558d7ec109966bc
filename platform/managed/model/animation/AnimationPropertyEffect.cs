namespace Zelkor.Zeduva.Animation
{
    /// <summary>
    /// The hand-written part of a property behaviour: the points it was given, or, while it has
    /// none, the key frames of its values: its From value at time 0 and its To value at time 1,
    /// each where it is set. The key frames are made again only when From or To has changed since,
    /// so a change made to one of them stays. The rest is generated.
    /// </summary>
    public partial class PropertyEffect
    {
        private IPointCollection points;
        private PointCollection frames;
        private object framesFrom, framesTo;

        public IPointCollection Points
        {
            get
            {
                if (points != null) return points;
                if (frames == null || !Equals(framesFrom, From) || !Equals(framesTo, To))
                {
                    Parts.Store(this, ref frames, new PointCollection());
                    if (From != null) frames.Add(new Point(0f, From, null));
                    if (To != null) frames.Add(new Point(1f, To, null));
                    (framesFrom, framesTo) = (From, To);
                }
                return frames;
            }
            set => Parts.Store(this, ref points, value);
        }
    }
}

using System.Collections.Generic;
using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    /// <summary>
    /// The base of the image transforms: a transform lies where what holds it lies (a picture's
    /// list of transforms, an effect format), and on no slide while it stands alone.
    /// </summary>
    public partial class ImageTransformOperation
    {
        /// <summary>Each place that holds the transform, once for every time it holds it: a
        /// transform can stand in more than one list, or twice in one.</summary>
        [Link] private readonly List<object> holders = new List<object>();

        /// <summary>What holds the transform (the last place that took it), or null; setting it
        /// makes that the one place.</summary>
        internal override object Owner
        {
            get => holders.Count > 0 ? holders[holders.Count - 1] : null;
            set
            {
                holders.Clear();
                if (value != null) holders.Add(value);
            }
        }

        internal void Hold(object holder) => holders.Add(holder);

        internal void Free(object holder) => holders.Remove(holder);
    }
}

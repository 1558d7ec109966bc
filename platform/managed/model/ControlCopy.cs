using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    /// <summary>A control's copy, which a page's copy holds.</summary>
    public partial class Control
    {
        /// <summary>A copy of the control, with properties of its own, on the page (in no collection yet).</summary>
        internal Control CopyOn(IBaseSlide slide)
        {
            var copy = new Control
            {
                Persistence = Persistence, Name = Name, ClassId = ClassId, SubstitutePictureFormat = SubstitutePictureFormat,
                Frame = Frame, ActiveXControlBinary = (byte[])ActiveXControlBinary?.Clone(), Slide = slide,
                Presentation = slide?.Presentation,
            };
            properties.CopyTo(copy.properties);
            return copy;
        }
    }

    /// <summary>The properties that a control's copy takes over.</summary>
    public partial class ControlPropertiesCollection
    {
        /// <summary>Adds these properties, in their order, to the other collection.</summary>
        internal void CopyTo(ControlPropertiesCollection target)
        {
            foreach (KeyValuePair<string, string> item in items) target.Add(item.Key, item.Value);
        }
    }
}
